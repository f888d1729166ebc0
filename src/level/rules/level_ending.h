#pragma once

#include "level/rules/level_manager.h"

namespace quintaro {

/// Winning, losing and playing on: `level.ending`.
class LevelEnding : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Declares the level won or lost. The bonus phase starts once, however often a win is declared.
    void EndLevel(bool isLevelComplete);
    /// Starts the bonus phase after a pause, if the board's `isPrepareHarvest` is set.
    void StartPrepareHarvest();
    /// The bonus phase is over: starts the victory, once.
    void HarvestEnd();
    /// Continues a lost level with five more moves, bought or granted for a video.
    void Revive(bool isAdsRevive = false);
    void AdsRevive() { Revive(true); }

    /// The moves left when the level was won.
    int m_StepLeft_Win = 0;
    /// Continues bought; those granted for a video do not count.
    int ReviveTime = 0;
    bool isRevivedByAds = false;

private:
    void Win();
    void BeginHarvest();
    void DefuseBombs();

    bool isVictoryStarted_ = false;
};

}  // namespace quintaro
