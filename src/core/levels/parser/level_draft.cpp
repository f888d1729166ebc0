/*
 * Cuts the text of a level line into trimmed pieces and turns them into checked numbers, cells and
 * directions. A `Values` borrows the draft it was built with and reports its failures through it,
 * so an error carries the line number the draft holds at that moment. The pieces are views, so the
 * text they were cut from has to outlive them.
 */
#include "core/levels/parser/level_draft.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quintaro::level_parser {
namespace {

/// No level needs more, and small sums and products of numbers then cannot overflow.
constexpr int kLargestNumber = 10'000'000;
/// A pattern or a pre-placed list may name every cell, with four values each.
constexpr size_t kMostValues = kCellCount * 4;
constexpr size_t kLongestQuote = 24;

}  // namespace

std::vector<std::string_view> Pieces(std::string_view text, char separator, EmptyParts empty) {
    // Empty pieces are kept until after the trimming, so that a piece of mere spaces counts as
    // empty too: "3/ /5" gives two pieces under `Drop` and three under `Keep`.
    auto pieces = Split(text, separator, EmptyParts::Keep);
    for (std::string_view& piece : pieces) piece = Trim(piece);
    if (empty == EmptyParts::Drop) std::erase(pieces, std::string_view{});
    return pieces;
}

void LevelDraft::Warn(std::string_view message) {
    warnings.push_back(fmt::format("line {}: {}", line, message));
}

int LevelDraft::ToInt(std::string_view text) const {
    const auto number = ParseInt(text);
    if (!number) Fail(fmt::format("\"{}\" is not a whole number", text.substr(0, kLongestQuote)));
    if (*number > kLargestNumber || *number < -kLargestNumber) Fail(fmt::format("{} is too large", *number));
    return *number;
}

void LevelDraft::RequireFits(M_SquareState code, Cell corner) const {
    if (std::ranges::all_of(Footprint(code, corner), OnBoard)) return;
    Fail(fmt::format("code {} at ({}, {}) reaches beyond the board", Num(code), corner.x, corner.y));
}

void LevelDraft::PreLoad(const PreLoadItem& item) {
    const auto code = As<M_SquareState>(item.kind);
    // Checked before either list grows, so a piece that does not fit leaves the level as it was.
    RequireFits(code, item.cell);
    level.m_PreLoadItems.push_back(item);
    for (Cell cell : Footprint(code, item.cell)) level.PreLoadUserdPoses.push_back(cell);
}

Values::Values(const LevelDraft& draft, std::string_view text, EmptyParts empty)
    : draft_(draft), pieces_(Pieces(text, '/', empty)) {
    draft.Require(size() <= kMostValues, "the line has too many values");
}

std::string_view Values::Text(size_t index) const {
    if (index >= size()) draft_.Fail(fmt::format("value {} is missing", index + 1));
    return pieces_[index];
}

int Values::Int(size_t index) const {
    return draft_.ToInt(Text(index));
}

int Values::IntIn(size_t index, int least, int most) const {
    const int value = Int(index);
    if (value < least || value > most) {
        draft_.Fail(fmt::format("value {} is {}, not {} to {}", index + 1, value, least, most));
    }
    return value;
}

int Values::Count(size_t index) const {
    constexpr int kLargestCount = 1'000'000;
    return IntIn(index, 0, kLargestCount);
}

float Values::Number(size_t index) const {
    const auto number = ParseFloat(Text(index));
    if (!number || !std::isfinite(*number)) draft_.Fail(fmt::format("value {} is not a number", index + 1));
    return *number;
}

Cell Values::CellAt(size_t index) const {
    // Braces evaluate from left to right, so a bad x is reported before a bad y.
    return {IntIn(index, 0, kBoardSize - 1), IntIn(index + 1, 0, kBoardSize - 1)};
}

Forward Values::Direction(size_t index) const {
    return static_cast<Forward>(IntIn(index, Num(Forward::Up), Num(Forward::Right)));
}

std::vector<size_t> Values::Groups(size_t width, size_t first) const {
    std::vector<size_t> starts;
    // Leftover values that do not fill a group are passed over: seven values in groups of 3 from 0
    // give the starts 0 and 3. The width must be above 0, or the loop would not end.
    for (size_t start = first; start + width <= size(); start += width) starts.push_back(start);
    return starts;
}

}  // namespace quintaro::level_parser
