#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;

/// Deals the ordinary pieces out again until a move is possible.
class Shuffle : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Starts the shuffle, which ends by sending the board to its refill. When no deal helps, the
    /// pieces stay where they were and the player is pointed to the boosters.
    void ResetAllItemsPosition();
};

}  // namespace quintaro
