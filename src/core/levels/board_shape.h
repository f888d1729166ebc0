#pragma once

#include <array>
#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"

// The board as a grid of cells: x is the column from the left, y the row from the bottom.

namespace quintaro {

inline constexpr int kBoardSize = 9;
inline constexpr int kCellCount = kBoardSize * kBoardSize;

constexpr bool OnBoard(Cell cell) {
    return cell.x >= 0 && cell.x < kBoardSize && cell.y >= 0 && cell.y < kBoardSize;
}
constexpr bool IsOutOfBound(Cell cell) {
    return !OnBoard(cell);
}

/// Every cell, row by row from the bottom and from the left within a row.
inline constexpr auto kCellsByRow = [] {
    std::array<Cell, kCellCount> cells{};
    for (int i = 0; i < kCellCount; ++i) cells[i] = {i % kBoardSize, i / kBoardSize};
    return cells;
}();

/// Every cell, column by column from the left and from the bottom within a column.
inline constexpr auto kCellsByColumn = [] {
    std::array<Cell, kCellCount> cells{};
    for (int i = 0; i < kCellCount; ++i) cells[i] = {i / kBoardSize, i % kBoardSize};
    return cells;
}();

/// A direction as level files number it.
enum class Forward { Default, Up, Down, Left, Right };

constexpr bool IsDirection(Forward way) {
    return Between(way, Forward::Up, Forward::Right);
}

/// The cell `steps` cells further in a direction; it may lie off the board.
constexpr Cell Towards(Cell cell, Forward way, int steps = 1) {
    switch (way) {
        case Forward::Up: return {cell.x, cell.y + steps};
        case Forward::Down: return {cell.x, cell.y - steps};
        case Forward::Left: return {cell.x - steps, cell.y};
        case Forward::Right: return {cell.x + steps, cell.y};
        default: return cell;
    }
}

/// Left, right, below, above; they may lie off the board.
constexpr std::array<Cell, 4> Neighbours(Cell cell) {
    return {{{cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}}};
}

/// The cells of a rectangle, row by row from its lower-left cell.
std::vector<Cell> CellsOfRectangle(Cell corner, int width, int height);

/// The cells that the thing with this code covers when its lower-left cell is `corner`, that cell first. Most things
/// cover only that one; colour bombs, macaroons, dogs, ice bears and bones cover more.
std::vector<Cell> Footprint(M_SquareState code, Cell corner);

}  // namespace quintaro
