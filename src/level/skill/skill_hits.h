#pragma once

#include "core/levels/board_shape.h"

namespace quintaro {

/// What a ball of a skill does where it lands: it blesses the piece, turns it green, makes a special of it, or
/// clears it and hits the cell. It leaves the board's state alone.
void ApplySkillHit(M_CollegeSkillIndex kind, Cell cell);

}  // namespace quintaro
