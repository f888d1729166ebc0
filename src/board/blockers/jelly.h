#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Jelly grows by one cell after every swap that destroyed none of it.
class JellyGrowth : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The end-of-turn step. It never holds up the steps after it.
    void Grow();

    /// The jellies on the board, oldest first.
    std::vector<Ref<ItemManager>> Level_Jelly;
    /// Growth is over for this turn. A swap clears it.
    bool isAddJelly = true;
};

}  // namespace quintaro
