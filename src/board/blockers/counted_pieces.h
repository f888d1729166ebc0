#pragma once

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;

// What push rockets and extension areas, which both count pieces of a colour, have in common.

/// Ordinary, cross and line pieces count, unless they are iced.
bool CountsForCounter(const ItemManager& piece);

/// A new piece at `centre` to fly to a counter in place of one that merged there. Absent when a goal still wants the
/// colour, for the goal has the flights then.
Ref<ItemManager> StandInForCounter(M_ItemColor colour, Cell centre);

}  // namespace quintaro
