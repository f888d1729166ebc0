#pragma once

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MoveEffectManager;

/// Draws the pieces of a long match together into the special piece that it makes.
class Convergence : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Hits the floor under `checkCell`, where `piece` stands, and sends the piece to `target`.
    /// It vanishes there unless it `IsNewItem`: that one becomes the special piece and releases,
    /// exactly once, the count of `explosionCount` that the caller raised for it.
    void convergeTo(Ref<ItemManager> piece, Cell target, Cell checkCell, bool IsNewItem, bool isFiveItem);
};

}  // namespace quintaro
