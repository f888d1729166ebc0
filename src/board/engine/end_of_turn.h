#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

/// What happens between two moves. Once the board has no match left, the blockers and mechanisms
/// act in a fixed order. A step that needs time ends the pass, and the order is walked again from
/// the top when the board is quiet; steps that are done skip themselves. A pass that reaches the end
/// gives the board to the player.
class EndOfTurn : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The handler of `waitToPlay`.
    void updateWaitToPlay();
    /// Arms every step that acts once for each valid swap.
    void OnSwap();

    /// The extra power of pieces has worn off for this turn.
    bool isChangeBless = false;
    /// The bomb boxes have counted down for this turn.
    bool isChangeBombPower = true;
    /// The lowest countdown that a bomb box has reached.
    int MinBombStep = 5;

private:
    // Each answers whether it ends the pass.
    bool OpenLevel();
    bool AwaitLastFlights();
    bool StartPositiveCreation();
    bool CountBombBoxesDown();
    bool ScorchPieces();
    bool TendPowers();

    bool isScoreched = true;
    bool isGrassGrow = false;
};

}  // namespace quintaro
