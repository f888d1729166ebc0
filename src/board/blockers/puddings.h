#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

/// After every swap a pudding machine turns the ordinary piece standing on it into a pudding.
class Puddings : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Puts a machine under the cell object `square`, unless it has one.
    void AddMachine(Ref<Object> square, Cell cell);
    /// A swap was made, so the machines fire at the end of this turn.
    void OnSwap() { canChangePuddingAfterSwapItem = true; }
    /// The end-of-turn step: fires the machines, or else collects lines of puddings. True when it
    /// did either.
    bool RunEndOfTurn();

private:
    std::vector<Cell> machines_;
    bool canChangePuddingAfterSwapItem = false;
};

}  // namespace quintaro
