#pragma once

#include <vector>

#include "core/levels/board_shape.h"

namespace quintaro {

class M_GamePlay;

/// Where a jump collector may land, and what it clears there.
namespace JumpTLRule {

/// Whether one blast would leave the cell free.
bool CanMoveToAfterExplode(const M_GamePlay& board, Cell cell);

/// The cells of the three-by-three area that a blast at `centre` clears, row by row from the bottom.
std::vector<Cell> BlastArea(const M_GamePlay& board, Cell centre);

}  // namespace JumpTLRule

}  // namespace quintaro
