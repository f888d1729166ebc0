#pragma once

#include <optional>
#include <utility>

#include "engine/base/grid.h"

/// How the play-data records number moves. The level-operation server's number is one less.
///
/// 1 to 72 are the swaps along rows and 73 to 144 those along columns, each counted row by row from the bottom
/// left. A number is positive when the left or lower piece is the one that moves.
namespace quintaro {

enum class M_Tool_Type;

int GetCurrentOprateIndex(Cell moved, Cell target);

/// The cell whose piece moves, and its target; nothing for a number that is no swap.
std::optional<std::pair<Cell, Cell>> SwapOfNumber(long long number);

/// From 144, with 81 numbers for each booster.
int BoosterNumber(M_Tool_Type tool, Cell target);

}  // namespace quintaro
