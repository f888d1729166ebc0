#pragma once

#include <deque>

#include "level/rules/level_manager.h"

namespace quintaro {

class StoneManager;

/// The queue of gifts and bottles that hand out pieces, one at a time: `level.handOuts`.
class HandOuts : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Queues a gift box, unless it is queued already.
    void AddPositiveCreate_SantaGift(Ref<StoneManager> gift);
    /// Queues a magic bottle that has reached the bottom at `from`: the `targets` take its colour.
    void AddMagicBottle(Cell from, std::vector<Cell> targets, M_ItemColor colour);

    /// Starts the first hand-out; false when there is none or one runs. The board goes to `waitToCheck` after the last.
    bool TryDoPC();
    /// The gift's clip has reached the moment of handing out.
    void PositiveCreate_SantaGift();

private:
    struct HandOut {
        /// Absent for a bottle.
        Ref<StoneManager> gift;
        Cell from{};
        std::vector<Cell> targets;
        M_ItemColor colour = M_ItemColor::Color_R;
    };

    Routine HandOutFirst();

    std::deque<HandOut> m_PCLists;
    bool isPCing = false;
};

}  // namespace quintaro
