#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

/// The two states around which a turn revolves: `playing`, in which the player acts and a level is
/// found won or lost, and `checkAndChange`, which decides what follows each settled board.
class TurnCycle : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The handler of `playing`.
    void updatePlaying();
    /// The handler of `checkAndChange`.
    void checkMatch();
    /// Follows a touch that is held on a piece.
    void HandleTouch();
    /// A valid swap was made.
    void OnSwap();

    /// A swap was tried; the next `playing` frame praises a long chain.
    bool isReadyToEvaluateCombos = false;

private:
    bool LeavePlayIfDecided();
    void OfferContinueOrFail();
    void CountDownToLoss();
    void AwaitMove();
    void ClearWhatMatched();
    void GoOnWithoutMatch();
    /// Looks for holes a moment after the board has settled, and has them refilled.
    void CheckeEmpty();
    /// Destroys the pieces that are on the screen but have no place in the game.
    void CheckTags();

    bool isMarchSucces = false;
    bool isNewMoveCheck = false;
    bool isCheckTags = false;
};

}  // namespace quintaro
