#pragma once

#include <vector>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class PushRocketManager;

/// The rocket's own cell, then every cell ahead of it up to the edge of the board. It flies over holes.
std::vector<Cell> RocketPath(const M_GamePlay& board, Cell home, Forward way);

/// Flies a rocket along its path, striking each cell as it gets there and trailing the jam that it stood on. A wall
/// between two pieces stops it.
Routine FlyRocket(Ref<PushRocketManager> rocket, std::vector<Cell> path);

}  // namespace quintaro
