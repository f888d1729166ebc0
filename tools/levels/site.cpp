/*
 * Hands out the cells of one board to whatever is placed there, and writes the result as level
 * text. The constructor marks the shape's cells; from then on claims go through IsFree and Take,
 * which keep a cell's uses as bits in `used_`. The random searches give up after `kTries` and
 * spoil the site, which IsSound reports.
 */
#include "site.h"

namespace quintaro::levels {
namespace {

constexpr int kTries = 30;
// Colours and layers do not rise together: from pressure 7 to 8 the colours go from 5 to 6 while
// the layers drop from 3 to 2.
constexpr std::array<int, kMostPressure + 1> kColoursByPressure{4, 4, 5, 5, 5, 5, 5, 5, 6, 6};
constexpr std::array<int, kMostPressure + 1> kLayersByPressure{1, 2, 1, 2, 2, 3, 3, 3, 2, 3};
constexpr int kLeastPercentFitting = 85;
constexpr int kLeastOpenCells = 36;

}  // namespace

Path Mirrored(Path path, int last) {
    for (Cell& cell : path) cell.x = last - cell.x;
    return path;
}

Site::Site(const Drawings& all, const Drawing& shape, int pressure, uint64_t seed)
    : drawings(all), chance_(seed), pressure_(pressure) {
    const int first = Between(0, kColourCount - 1);
    for (int i = 0; i < kColoursByPressure.at(pressure); ++i)
        colours_.push_back(Plus(Green, (first + i) % kColourCount));
    level.WithChance().Colours(colours_);
    for (const Mark& mark : shape) isCell_[mark.cell] = true;
    for (Cell cell : kCellsByRow) {
        if (!Has(cell)) level.Main(cell, M_SquareState::Empty);
    }
}

int Site::ColourAfter(int colour, int steps) const {
    return Num(colours_[(IndexOf(colours_, As<M_ItemColor>(colour)) + steps) % colourCount()]);
}

int Site::Layers(const Mark& mark, int most) const {
    return std::min({mark.depth, most, kLayersByPressure[pressure_]});
}

std::vector<Cell> Site::Column(int x) const {
    std::vector<Cell> cells = CellsOfRectangle({x, 0}, 1, kBoardSize);
    std::erase_if(cells, [&](Cell cell) { return !Has(cell); });
    return cells;
}

// One shared bit is enough to refuse, so a cell taken as `kFloor` can still give `kTop` but not
// `kWhole`. Has must come first: it makes sure that the column has a last cell.
bool Site::IsFree(const std::vector<Cell>& cells, Use use) const {
    return std::ranges::all_of(cells, [&](Cell cell) {
        // New pieces enter at the top of a column.
        return Has(cell) && !(used_[cell] & use) && (use == kFloor || cell != Column(cell.x).back());
    });
}

bool Site::Take(const std::vector<Cell>& cells, Use use) {
    if (!IsFree(cells, use)) return false;
    for (Cell cell : cells) used_[cell] |= use;
    return true;
}

Drawing Site::TakePattern(const std::string& kind, Use use) {
    for (int i = 0; i < kTries; ++i) {
        Drawing pattern = OneOf(drawings.pictures.at(kind));
        const int whole = SizeOf(pattern);
        std::erase_if(pattern, [&](const Mark& mark) { return !IsFree({mark.cell}, use); });
        // Of 20 marks 17 must be left, as 100 * 17 reaches 85 * 20; with 16 another picture is
        // drawn, and nothing has been taken yet.
        if (100 * SizeOf(pattern) < kLeastPercentFitting * whole) continue;
        for (const Mark& mark : pattern) Take({mark.cell}, use);
        return pattern;
    }
    Spoil();
    return {};
}

std::vector<Cell> Site::TakeRectangles(int width, int height, int pairs, int lowest, int highest) {
    std::vector<Cell> corners;
    for (int i = 0; i < kTries && pairs > 0; ++i) {
        const Cell left{Between(0, (kBoardSize - width) / 2), Between(lowest, highest)};
        const Cell right{kBoardSize - width - left.x, left.y};
        const std::vector<Cell> image = CellsOfRectangle(right, width, height);
        // A rectangle in the very middle is its own image and may stay; one that only partly
        // covers its image is drawn again.
        const bool overlaps = left != right && right.x < left.x + width;
        if (overlaps || !IsFree(image, kWhole) || !Take(CellsOfRectangle(left, width, height), kWhole)) continue;
        corners.push_back(left);
        // Fails for a rectangle in the middle, whose cells were taken just above, so it yields one
        // corner but still uses up a pair.
        if (Take(image, kWhole)) corners.push_back(right);
        --pairs;
    }
    if (corners.empty()) Spoil();
    return corners;
}

std::vector<Path> Site::TakePaths(const std::string& kind) {
    for (int i = 0; i < kTries; ++i) {
        const Path& path = OneOf(drawings.paths.at(kind));
        const Path image = Mirrored(path);
        // The image is tested before the path is taken, so a path stays alone only when it shares
        // a cell with its image.
        if (!IsFree(image, kWhole) || !Take(path, kWhole)) continue;
        if (Take(image, kWhole)) return {path, image};
        return {path};
    }
    Spoil();
    return {};
}

void Site::Want(Collections kind, int need) {
    const auto goal = std::ranges::find(goals_, kind, &std::pair<Collections, int>::first);
    if (goal != goals_.end()) {
        goal->second += need;
        return;
    }
    // Collectables only drop in for the first goal.
    const bool goesFirst = IsAnyOf(kind, Collections::Specail_P, Collections::CookieClown);
    goals_.emplace(goesFirst ? goals_.begin() : goals_.end(), kind, need);
}

bool Site::IsSound() const {
    const auto isOpen = [&](Cell cell) { return Has(cell) && !(used_[cell] & kTop); };
    return !isSpoilt_ && std::ranges::count_if(kCellsByRow, isOpen) >= kLeastOpenCells;
}

std::string Site::Text() const {
    // The goals go into a copy, so a second call does not add them twice.
    Level whole = level;
    for (const auto& [kind, need] : goals_) whole.Goal(kind, need);
    return whole.Text();
}

}  // namespace quintaro::levels
