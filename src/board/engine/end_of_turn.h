#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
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

    /// The seconds from the board's first rest to its tutorial.
    float guideDelay = 2;

private:
    static constexpr int kNoBombStep = 5;

    /// One pass through the order; true when it reached the end.
    bool RunSteps();

    // A step that answers true ends the pass.
    bool OpenLevel();
    bool AwaitLastClears() const;
    bool StartPositiveCreation();
    bool CountBombBoxesDown();
    void ScorchPieces();
    bool TendPowers();

    std::vector<Ref<ItemManager>> OrdinaryPiecesOn(M_SquareState floor) const;

    /// The lowest countdown among the bomb boxes after their latest step.
    int MinBombStep = kNoBombStep;
    bool isScoreched = true;
    bool isGrassGrow = false;
};

}  // namespace quintaro
