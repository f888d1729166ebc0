/*
 * Turns a swap into a signed number and back; both directions share the same split into row and
 * column swaps and must be changed together.
 */
#include "devtools/move_numbers.h"

#include <algorithm>
#include <cstdlib>

#include "core/levels/board_shape.h"

namespace quintaro {
namespace {

constexpr int kSwapsInRow = kBoardSize - 1;
constexpr int kRowSwaps = kSwapsInRow * kBoardSize;
constexpr int kAllSwaps = 2 * kRowSwaps;

}  // namespace

int GetCurrentOprateIndex(Cell moved, Cell target) {
    const Cell first{std::min(moved.x, target.x), std::min(moved.y, target.y)};
    // Moving (3, 2) to (2, 2) gives index 8 * 2 + 2 = 18 and, as the right piece moves, the number
    // -19.
    const int index =
        moved.x != target.x ? kSwapsInRow * first.y + first.x : kRowSwaps + kBoardSize * first.y + first.x;
    return moved == first ? index + 1 : -(index + 1);
}

std::optional<std::pair<Cell, Cell>> SwapOfNumber(long long number) {
    if (number == 0 || std::llabs(number) > kAllSwaps) return std::nullopt;
    const int index = static_cast<int>(std::llabs(number)) - 1;
    const bool alongRow = index < kRowSwaps;
    const Cell first = alongRow ? Cell{index % kSwapsInRow, index / kSwapsInRow} : kCellsByRow.at(index - kRowSwaps);
    const Cell second = Towards(first, alongRow ? Forward::Right : Forward::Up);
    return number > 0 ? std::pair(first, second) : std::pair(second, first);
}

int BoosterNumber(M_Tool_Type tool, Cell target) {
    // Booster 1 on cell (4, 2) gives 144 + 81 + 18 + 4 = 247.
    return kAllSwaps + kCellCount * static_cast<int>(tool) + kBoardSize * target.y + target.x;
}

}  // namespace quintaro
