#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class StoneManager;

/// A hen that was hit lays an egg at the end of the turn and flies onto an ordinary piece.
class Hens : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The end-of-turn step; true when it set the board waiting.
    bool RunEndOfTurn();

    // One hen's round, in the order in which its clips call for the steps.
    /// Chooses where the hen flies and lays the egg. With nowhere to go it lays none and sits down again.
    void HensBearEgg(StoneManager& hen);
    /// The egg becomes a piece on the cell that the hen is leaving.
    void BearEgg(Cell cell);
    void HenFlyEffect(Ref<StoneManager> hen, Cell target);
    /// The hen takes the cell it has landed on, and squashes the piece there.
    void HenLandDestroy(StoneManager& hen);

    std::vector<Ref<StoneManager>> ActiveHens;
};

}  // namespace quintaro
