#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

/// Watches an idle board: shuffles it when it has no move, and otherwise shows one after a while.
class Hints : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Runs on every frame in which the player is on the move.
    void UpdatePlaying();
    /// Every piece on the board stops its hint.
    void stopHintAnimation();
    /// Starts the idle time over.
    void RestartCountdown() { waitHintTime = HintTime; }
    /// Plays one possible move, for automatic play.
    void AiRunStep();

    /// The board has a move, and the idle time is counted. Clear it to have the board searched again.
    bool isReadyToHint = false;

private:
    static constexpr float HintTime = 3;

    void checkNextMove();
    void hintNextMove();
    void StartShuffle();

    float waitHintTime = HintTime;
    float HintIntervalTime = 0;
};

}  // namespace quintaro
