#pragma once

#include "core/levels/board_shape.h"
#include "engine/base/math.h"

// Where cells are. A board position is local to the board's root, with the middle cell at the origin; a world
// position adds the level's board offset.

namespace quintaro {

/// Board units from one cell to the next.
inline constexpr float UnitScale = 160;
inline constexpr int kMiddleCell = kBoardSize / 2;

inline Vec2 ToVec2(Cell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

/// The board position of a cell, or of a point between cells.
inline Vec2 IndexToPixel(Vec2 index) {
    return (index - Vec2(kMiddleCell)) * UnitScale;
}
inline Vec2 IndexToPixel(Cell cell) {
    return IndexToPixel(ToVec2(cell));
}

/// The cell coordinates of a board position, not rounded.
inline Vec2 PixelToIndex(Vec2 position) {
    return position / UnitScale + Vec2(kMiddleCell);
}

/// The nearest cell to cell coordinates, to a board position and to a world position; it may lie off the board.
Cell NearestCell(Vec2 index);
Cell CellAt(Vec2 position);
Cell CellAtWorld(Vec2 position);

/// The depth at which the things of a row stand.
constexpr float RowDepth(int y) {
    return static_cast<float>(y - kBoardSize);
}

/// Where a piece rests on a cell: its board position at its row's depth.
inline Vec3 RestPosition(Cell cell) {
    return {IndexToPixel(cell), RowDepth(cell.y)};
}

/// The world position of a cell, or of a point between cells, at depth 0.
Vec3 WorldPosition(Vec2 index);
inline Vec3 WorldPosition(Cell cell) {
    return WorldPosition(ToVec2(cell));
}

/// Whether a point lies more than 0.6 cells beyond the middle of the outermost cells; the first takes cell
/// coordinates counted from the middle cell, the second a world position.
bool checkEdgeByIndex(Vec2 centred);
bool checkEdgeByPixel(Vec2 position);

}  // namespace quintaro
