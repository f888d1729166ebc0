#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// A balloon (cookie clown) that has not fallen for a few turns rises one cell, and the piece above
/// it sinks into its place.
class Balloons : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void OnSwap() { isCookieClownFlyChecked = false; }
    /// The end-of-turn step; true when a balloon rises.
    bool RunEndOfTurn();

private:
    std::vector<Cell> CellsOfReadyBalloons();
    /// Raises the stack of balloons from `lowest` up to `highest`; false when nothing can give way.
    bool RaiseStack(Cell lowest, Cell highest);
    void Rise(Ref<ItemManager> balloon, Cell to);

    bool isCookieClownFlyChecked = false;
};

}  // namespace quintaro
