#pragma once

#include <vector>

#include "core/levels/board_shape.h"
#include "engine/base/math.h"

namespace quintaro {

/// The cells that one launch aims at, in the order in which the balls leave: `count` of them, or fewer when the board
/// has too few to offer. `chainLength` counts the launches in a row; `start` is where the balls come from.
std::vector<Cell> ChooseSkillTargets(M_CollegeSkillIndex kind, int count, int chainLength, Vec3 start);

/// Whether a hit on the cell would bring a goal of this kind nearer.
bool IsSkillCollectTarget(Collections goal, Cell cell);

}  // namespace quintaro
