#pragma once

#include "board/engine/clear_types.h"

namespace quintaro {

/// Three of the `free` cells such that pieces of one colour on them match, or are one swap short of it: a line of four
/// with a gap, or a bend without its corner. Empty when the cells offer no such place.
CellList FindRescuePattern(const CellList& free);

}  // namespace quintaro
