#pragma once

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MoveEffectManager;

/// Flies cleared pieces to their goal slot, which is credited only when they land.
class GoalFlights : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Starts the flight of `piece` from `cell` to `slot` (1 to 3) after `waitTime` seconds.
    /// `isNewCreate` marks a hidden copy that was made for the flight.
    void CollectItem(Ref<ItemManager> piece, Cell cell, float waitTime, int slot, bool isNewCreate);

    /// Flies `count` copies of the piece template from `cell` to the goal that wants them, the
    /// first with `morePower` extra, and charges the level skill. Nothing in the bonus phase.
    void CreateAndCollectItem(const Template& piece, Cell cell, int count, float waitTime, int morePower, bool isIcing);

    /// Takes the pudding on `cell` off the board, unless a lock takes the hit.
    void CollectPudding(Cell cell);
};

}  // namespace quintaro
