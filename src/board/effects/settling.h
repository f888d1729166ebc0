#pragma once

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class Tweener;

/// Moves `piece` to a board position for as long as it is booked on `cell`. Once it falls, is swapped or is cleared,
/// whatever moves it then takes over, so a decoration can never leave a piece away from its cell.
Tweener& MoveWhileBooked(Ref<Object> piece, Cell cell, Vec3 to, float seconds);

/// Whether no clear is under way or due, so that a late effect may ask the board to look at itself again.
bool IsBoardQuiet();

}  // namespace quintaro
