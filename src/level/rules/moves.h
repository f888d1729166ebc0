#pragma once

#include <optional>
#include <vector>

#include "level/rules/level_manager.h"

namespace quintaro {

/// Spending and granting moves, and what the moves achieved: `level.moves`. The count is `level.StepLeft`.
class Moves : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Sets the level's first moves: the file's, its offset, and the extra moves the player holds, which are used up.
    void GrantStartMoves();
    /// Hands those extra moves back, for a level that cannot be played.
    void RefundExtraMoves();

    /// Has the head-up display show the one-move gift, if the first moves include one.
    void AnnounceGift() const;

    void moveOnce();
    void restoreOnce();
    void AddSteps(int steps);

    /// A goal has advanced: the run of idle moves ends.
    void NoteProgress();
    /// Suggests a booster after five idle moves.
    void CheckGuildUseToolForNoColletion();
    void toolUseGuide();

    /// The mean share of the goals that a move achieved, and the summed squares of the moves' distance from it. Each
    /// call counts the progress since the last move as one more entry.
    float AverageContributeRatio();
    float Variance();

    /// The sixth and later moves of each run without progress.
    int UnFeedBackSteps = 0;

private:
    void RecordContribution();

    int NoCollectionSteps = 0;
    int UselessStep = 0;
    bool isReadyReportStepPass = true;
    std::optional<float> preContributeRatio;
    std::vector<float> ContributeList;
    int oneMoveGiftsTaken_ = 0;
    int rewardMovesTaken_ = 0;
};

}  // namespace quintaro
