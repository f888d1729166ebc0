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
    /// Puts an egg on the cell at the board position `position`, which a hen has left.
    void BearEgg(Vec3 position);

    std::vector<Ref<StoneManager>> ActiveHens;
};

}  // namespace quintaro
