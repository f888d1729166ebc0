#pragma once

#include <functional>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Shows the balls of one launch flying from `start` to the targets. `hit` runs once for each target, when its ball
/// lands, for as long as `owner` lives; it is timed by itself and does not depend on the pooled balls.
void FlySkillBalls(Owner owner, M_CollegeSkillIndex kind, Vec3 start, const std::vector<Cell>& targets,
                   std::function<void(Cell)> hit);

}  // namespace quintaro
