#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Jelly grows by one cell after every swap that destroyed none of it.
class JellyGrowth : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// A swap was made, so the jelly grows at the end of this turn unless some of it is cleared.
    void OnSwap() { isAddJelly = Level_Jelly.empty(); }
    /// The end-of-turn step. It never holds up the steps after it.
    void RunEndOfTurn();

    /// The jellies on the board, oldest first.
    std::vector<Ref<ItemManager>> Level_Jelly;
    /// Growth is over for this turn.
    bool isAddJelly = true;
};

}  // namespace quintaro
