/*
 * Collects what a test asks of a level and writes it out as the text of a level file. The setters
 * store cells as tokens and pieces, drops and goals as lists, and nothing is written until Text
 * joins them. Colours for filler are worked out at that point from what was drawn, so the setters
 * for pieces, drops and goals may come in any order. Where two calls set the same cell of a layer,
 * the later one wins.
 */
#include "support/level_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace quintaro {

namespace {

// The order matters: a letter's position plus one is its colour number, so R at position 3 is
// colour 4.
constexpr std::string_view kColourLetters = "GYBRVO";
/// With fewer, filler could not be kept out of lines.
constexpr int kLeastFillerColours = 3;
constexpr int kDragonEggRate = 7;

std::string Rows(const std::string& heading, const Grid<std::string>& grid) {
    std::string text = heading + "\n";
    // The top row is written first, while y counts from the bottom.
    for (int y = grid.height() - 1; y >= 0; --y) {
        for (int x = 0; x < grid.width(); ++x) text += grid[{x, y}] + (x + 1 < grid.width() ? " " : "\n");
    }
    return text;
}

}  // namespace

// Splits a token into a colour letter and a shape: "R|" gives FourMarch_Column with colour 4. A
// "~" parses as a normal piece, and Pieces notes its cell among the fliers.
Level::Piece Level::ParsePiece(const std::string& token, Cell cell) {
    using enum M_ItemType;
    if (token == "*") return {FiveMarch, Num(M_ItemColor::Color_Multy), cell};
    const size_t letter = kColourLetters.find(token[0]);
    const std::string shape = token.substr(1);
    static const std::map<std::string, M_ItemType> kShapes{
        {"", Normal}, {"~", Normal}, {"-", FourMarch_Row}, {"|", FourMarch_Column}, {"+", CrossMarch}};
    if (letter == std::string_view::npos || !kShapes.contains(shape)) Fail("\"{}\" is no piece", token);
    return {kShapes.at(shape), static_cast<int>(letter) + 1, cell};
}

Level& Level::Pieces(const std::vector<std::string>& rows, Cell corner) {
    // Starts one above the top row, since y is lowered before each row: three rows at corner y 0
    // fill 2, 1 and 0.
    int y = corner.y + SizeOf(rows);
    for (const std::string& row : rows) {
        Cell cell{corner.x, --y};
        for (std::string_view part : Split(row, ' ')) {
            const std::string token(part);
            if (token == "#") {
                Main(cell, M_SquareState::Empty);
            } else if (token == "_") {
                Main(cell, M_SquareState::ItemNull);
            } else if (std::isdigit(static_cast<unsigned char>(token[0]))) {
                Main(cell, token);
            } else if (token != ".") {
                pieces_.push_back(ParsePiece(token, cell));
                if (token.ends_with('~')) fliers_.push_back(cell);
            }
            // Filler moves the cell on too, so a "." keeps the later pieces of its row in their
            // columns.
            ++cell.x;
        }
    }
    return *this;
}

Level& Level::Size(int width, int height) {
    // Only the main layer is changed. Floor and cover codes outside the rectangle stay as they
    // were.
    for (Cell cell : kCellsByRow) {
        if (cell.x >= width || cell.y >= height) Main(cell, M_SquareState::Empty);
    }
    return *this;
}

Level& Level::Main(Cell cell, M_SquareState code) {
    return Main(cell, std::to_string(Num(code)));
}

Level& Level::Main(Cell cell, std::string token) {
    main_[cell] = std::move(token);
    return *this;
}

Level& Level::Floor(Cell cell, M_SquareState code) {
    floor_[cell] = std::to_string(Num(code));
    return *this;
}

Level& Level::Cover(Cell cell, M_SquareState code) {
    cover_[cell] = std::to_string(Num(code));
    return *this;
}

Level& Level::Put(Cell cell, M_ItemType kind, int colour) {
    pieces_.push_back({kind, colour, cell});
    return *this;
}

Level& Level::Mark(const std::string& heading, Cell cell, int code) {
    // Walls stand on the corners between cells.
    const int side = heading == "MATRIX_CROSSWALL" ? kBoardSize + 1 : kBoardSize;
    // The first mark under a heading creates its grid of zeros, and later ones fill the same grid.
    // The heading is the key as a whole, with any numbers in it.
    blocks_.try_emplace(heading, side, side, "0").first->second[cell] = std::to_string(code);
    return *this;
}

Level& Level::Line(std::string line) {
    lines_.push_back(std::move(line));
    return *this;
}

Level& Level::Guide(const std::string& steps) {
    teaches_ = true;
    return Line("GUIDE 1" + steps);
}

Level& Level::Drops(int x, const std::string& pieces) {
    int y = 0;
    // The height in the cell only gives the order of falling: "R G" in column 3 becomes R at (3,
    // 0) and G at (3, 1). Each call counts from 0 again.
    for (std::string_view token : Split(pieces, ' ')) drops_.push_back(ParsePiece(std::string(token), {x, y++}));
    return *this;
}

Level& Level::Goal(Collections kind, int need) {
    goals_.emplace_back(kind, need);
    return *this;
}

Level& Level::Moves(int moves) {
    moves_ = moves;
    return *this;
}

Level& Level::Stars(int first, int second, int third) {
    stars_ = fmt::format("{}/{}/{}", first, second, third);
    return *this;
}

Level& Level::Colours(std::vector<M_ItemColor> colours) {
    colours_ = std::move(colours);
    return *this;
}

Level& Level::DragonEggs(int percent) {
    dragonEggs_ = percent;
    return *this;
}

Level& Level::WithChance() {
    hasChance_ = true;
    return *this;
}

std::vector<M_ItemColor> Level::FillerColours() const {
    if (!colours_.empty()) return colours_;
    // A goal weighs as much as a hundred pieces, so goal colours are the first to be given up as
    // filler.
    const auto uses = [&](M_ItemColor colour) {
        return std::ranges::count(pieces_, Num(colour), &Piece::colour) +
               std::ranges::count(drops_, Num(colour), &Piece::colour) +
               100 * std::ranges::count(goals_, As<Collections>(colour), &std::pair<Collections, int>::first);
    };
    std::vector<M_ItemColor> colours{Green, Yellow, Blue, Red, Violet, Orange};
    if (hasChance_) return colours;
    // Sorts the least used colours to the front, then drops used ones from the back while more
    // than three remain. With G drawn once, V twice, R five times and Y as a goal, the order is B
    // O G V R Y. Y, R and V go, and G stays to make up three. The stable sort keeps ties in the
    // order listed, so equal levels give equal text.
    std::ranges::stable_sort(colours, {}, uses);
    while (SizeOf(colours) > kLeastFillerColours && uses(colours.back()) > 0) colours.pop_back();
    return colours;
}

std::string Level::PieceLine(const char* keyword, const std::vector<Piece>& pieces) {
    std::string values;
    for (const Piece& piece : pieces) {
        // Each piece brings a slash in front, and the first slash is cut off below. An empty list
        // yields no line at all.
        values += fmt::format("/{}/{}/{}/{}", Num(piece.kind), piece.colour, piece.cell.x, piece.cell.y);
    }
    return values.empty() ? "" : fmt::format("{} {}\n", keyword, values.substr(1));
}

std::string Level::GoalLines() const {
    if (goals_.empty()) return fmt::format("GM 1\nCIN1 {}/0/999\n", Num(Collections::Cookie));
    // One key goal is enough to put the whole level in the key mode.
    const bool hasKeys = std::ranges::any_of(
        goals_, [](const auto& goal) { return IsAnyOf(goal.first, Collections::Key_B, Collections::Key_S); });
    std::string text = fmt::format("GM {}\n", Num(hasKeys ? M_GameMod::CollectKey : M_GameMod::CollectMagic));
    for (int slot = 0; const auto& [kind, need] : goals_)
        text += fmt::format("CIN{} {}/0/{}\n", ++slot, Num(kind), need);
    return text;
}

std::string Level::RateLine() const {
    const std::vector<M_ItemColor> colours = FillerColours();
    std::array<int, 9> rates{};
    rates[kDragonEggRate] = dragonEggs_;
    // Deals the percentage points left by the eggs to the colours in turn, so the rates add up to
    // 100 even when they do not divide evenly: three colours get 34, 33 and 33, and four colours
    // beside 10 percent eggs get 23, 23, 22 and 22.
    for (int share = 0; share < 100 - dragonEggs_; ++share) ++rates.at(Num(colours[share % colours.size()]) - 1);
    return fmt::format("ITR {}\n", fmt::join(rates, "/"));
}

std::string Level::Text() const {
    std::string text = GoalLines() + fmt::format("LMT 0/{}\nSSC {}\n", moves_, stars_) + RateLine();
    for (const std::string& line : lines_) text += line + "\n";
    text += PieceLine("PREL", pieces_) + PieceLine("SPECSTEP", drops_);
    text += Rows("MATRIX_UP", main_) + Rows("MATRIX_DOWN", floor_) + Rows("MATRIX_TOP", cover_);
    // The blocks come last, sorted by heading as the map keeps them, not in the order of the
    // calls.
    for (const auto& [heading, grid] : blocks_) text += Rows(heading, grid);
    return text;
}

}  // namespace quintaro
