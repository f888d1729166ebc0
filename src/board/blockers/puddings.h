#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

/// The machine in the floor of a cell. It stays for the whole level, whatever happens to the floor.
class PuddingMechineManager : public Component {
public:
    void Update() override;

    /// Whether an ordinary piece without icing stands on it.
    bool CanGeneratePudding() const;
    void PlayGeneratePuddingAnim();

    Cell cell;
};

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
    bool FireMachines();

    std::vector<Ref<PuddingMechineManager>> tmpPuddingMechines;
    bool canChangePuddingAfterSwapItem = false;
};

}  // namespace quintaro
