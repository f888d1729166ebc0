/*
 * Finds which board cells a thing covers by looking up its code's size in a small table and
 * listing that rectangle.
 */
#include "core/levels/board_shape.h"

namespace quintaro {
namespace {

struct Size {
    M_SquareState code;
    int width;
    int height;
};

using enum M_SquareState;
constexpr Size kLargeThings[] = {
    {ColorBomb, 2, 2},         {Macaroon, 2, 2},  {CookieDog, 2, 1}, {Big_Col_IceBear, 2, 3}, {Small_Row_IceBear, 2, 1},
    {Small_Col_IceBear, 1, 2}, {Bone2_Row, 2, 1}, {Bone2_Col, 1, 2}, {Bone4, 2, 2},           {Bone6_Row, 3, 2},
    {Bone6_Col, 2, 3},         {Bone8_Row, 4, 2}, {Bone8_Col, 2, 4},
};

}  // namespace

std::vector<Cell> CellsOfRectangle(Cell corner, int width, int height) {
    std::vector<Cell> cells;
    for (int y = 0; y < height; ++y) {
        // Nothing is clipped to the board: 2 by 2 at (8, 8) also yields (9, 8), (8, 9) and (9, 9).
        for (int x = 0; x < width; ++x) cells.push_back({corner.x + x, corner.y + y});
    }
    return cells;
}

std::vector<Cell> Footprint(M_SquareState code, Cell corner) {
    for (const Size& size : kLargeThings) {
        if (size.code == code) return CellsOfRectangle(corner, size.width, size.height);
    }
    // Hidden codes match no row either: `Pending_ColorBomb` gives one cell, `ColorBomb` four.
    return {corner};
}

}  // namespace quintaro
