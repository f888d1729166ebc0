/*
 * Turns small letter drawings into face grids, runs the match search on them and compares a
 * one-line summary of the result. Each case pairs a drawing and an optional swap with the special
 * pieces and cleared groups it should give. HasRun is checked on the same drawings, so the quick
 * test and the full search can't drift apart.
 */
#include "board/engine/matches.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

using enum M_ItemType;

/// 'r' and 'b' are ordinary pieces, 'd' a dragon and 's' a red stone; the last row is the bottom one.
FaceGrid Faces(const std::vector<std::string>& rows) {
    FaceGrid faces(kBoardSize, kBoardSize);
    for (Cell cell : kCellsByRow) {
        // The width is taken from the first row, so all rows of a drawing must be equally long.
        // Board cells beyond the drawing keep the default face.
        if (cell.y >= std::ssize(rows) || cell.x >= std::ssize(rows[0])) continue;
        // Rows are written from the top down but cells count from the bottom: with two rows, y = 0
        // reads rows[1].
        const char letter = rows[rows.size() - 1 - cell.y][cell.x];
        if (letter == 'r') faces[cell] = {true, Normal, M_ItemColor::Color_R};
        if (letter == 'b') faces[cell] = {true, Normal, M_ItemColor::Color_B};
        if (letter == 's') faces[cell] = {true, Stone, M_ItemColor::Color_R};
        if (letter == 'd') faces[cell] = {true, Dragon, M_ItemColor::Color_Dragon1};
    }
    return faces;
}

/// Each creation as kind@xy, then the sizes of the pairs, with a bar between groups.
std::string Summary(const Matches& matches) {
    std::string text;
    for (const Creation& made : matches.creations)
        text += fmt::format("{}@{}{} ", Num(made.kind), made.cell.x, made.cell.y);
    for (const OrderGroup& group : matches.groups) {
        // One bar with two numbers, as in "| 5 4", is one group of two parts; "| 3| 3" is two
        // separate groups.
        text += "|";
        for (const CellList& pair : group) text += fmt::format(" {}", pair.size());
    }
    return text;
}

TEST(Matches, MakeTheSpecialOfTheirShapeOnTheRightCell) {
    // In the case of two crossing fives, the row takes the shared corner, so the column keeps four
    // cells and makes a piece of kind 3 instead of a second kind 1.
    const struct {
        const char* what;
        std::vector<std::string> rows;
        CellList swapped;
        const char* expected;
    } cases[] = {
        {"two and a bend", {"r..", "rr."}, {}, ""},
        {"a stone ends a run", {"rrs"}, {}, ""},
        {"three at the edge", {"......rrr"}, {}, "| 3"},
        {"two colours", {"rrrbbb"}, {}, "| 3| 3"},
        {"stacked threes are one group", {"rrr", "rrr"}, {}, "| 6"},
        {"a row of four", {".....rrrr"}, {}, "4@70 | 4"},
        {"a four at the swap", {".....rrrr"}, {{5, 0}, {5, 1}}, "4@50 | 4"},
        {"a column of four", {"r", "r", "r", "r"}, {}, "3@02 | 4"},
        {"a row of six", {"rrrrrr"}, {}, "1@30 | 6"},
        {"an L", {"r..", "r..", "rrr"}, {}, "2@00 | 5"},
        {"a cross beats the four in it", {".r..", ".r..", "rrrr"}, {}, "2@10 | 6"},
        {"a five beats the cross in it", {"..r..", "..r..", "rrrrr"}, {}, "1@20 | 7"},
        {"a five cuts another into a four", {"r....", "r....", "r....", "r....", "rrrrr"}, {}, "1@20 3@02 | 5 4"},
        {"a four lying on a five", {"rrrr.", "rrrrr"}, {}, "1@20 4@21 | 5 4"},
        {"dragons gather in the middle", {"..ddd"}, {}, "13@30 | 3"},
        {"or on the one that moved", {"..ddd"}, {{2, 0}, {2, 1}}, "13@20 | 3"},
        {"half a row rounds to even", {"..ddd", "..ddd"}, {}, "13@30 | 6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Summary(FindMatches(Faces(c.rows), c.swapped, true)), c.expected) << c.what;
        // The first character is the terminator where no match is expected, and HasRun must then
        // be false.
        EXPECT_EQ(HasRun(Faces(c.rows)), *c.expected != 0) << c.what;
    }
}

}  // namespace
}  // namespace quintaro
