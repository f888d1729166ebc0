/*
 * Keeps the count of moves and judges what they achieve. `GrantStartMoves` sets the count from the
 * file, the offset table and the player's extra moves; `moveOnce` and `restoreOnce` then change it
 * through `AddSteps`, which also updates the display. Each move lengthens the runs without
 * progress, and `NoteProgress` ends them. Outside the harvest a move also samples how far the
 * goals have come, from which the mean and the spread are worked out.
 */
#include "level/rules/moves.h"

#include <numeric>

#include "board/engine/game_play.h"
#include "core/save/vip.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/hud/extra_moves.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_ending.h"
#include "level/rules/level_fit.h"
#include "platform/native/facade.h"

namespace quintaro {
namespace {

/// This many moves in a row may pass without progress before they count as idle.
constexpr int kPatience = 5;
constexpr int kEasyModeMoves = 5;

float Completion() {
    return UIHeadManager::Instance->goals.LevelCompleteRatio();
}

}  // namespace

void Moves::GrantStartMoves() {
    LevelManager& level = owner();
    // Under any other limit `StepLeft` stays as it is and no extra moves are used up.
    if (level.LimitType != 0) return;
    // Applied before the extra moves are added, so the limit of a fifth is measured on the file's
    // moves alone.
    level.LevelStep += MapOffsetTest::Instance().GetLevelOffset(level.MapCount, level.LevelStep);
    oneMoveGiftsTaken_ = M_GameData::AddOneMoveChance() > 0 ? 1 : 0;
    rewardMovesTaken_ = std::max(M_GameData::AddRewardMoveChance(), 0);
    if (oneMoveGiftsTaken_ > 0) M_GameData::SetAddOneMoveChance(M_GameData::AddOneMoveChance() - 1);
    if (rewardMovesTaken_ > 0) M_GameData::SetAddRewardMoveChance(0);
    // With 25 moves in the file, an offset of -3, two one-move gifts and three reward moves, the
    // level starts with 22 + 1 + 3 = 26. One gift remains for later, and no reward moves.
    level.StepLeft = level.LevelStep + oneMoveGiftsTaken_ + rewardMovesTaken_;
}

void Moves::RefundExtraMoves() {
    M_GameData::SetAddOneMoveChance(M_GameData::AddOneMoveChance() + std::exchange(oneMoveGiftsTaken_, 0));
    M_GameData::SetAddRewardMoveChance(M_GameData::AddRewardMoveChance() + std::exchange(rewardMovesTaken_, 0));
}

void Moves::AnnounceGift() const {
    using namespace M_GameData;
    if (oneMoveGiftsTaken_ == 0) return;
    UIHeadManager::Instance->extraMoves.AnnounceGift();
    // `GrantStartMoves` has already lowered the stored count, so zero means that the gift just
    // taken was the last.
    const bool wasTheLast = AddOneMoveChance() <= 0 && SantaClausAward() == SantaClausAwardType::AddOneMove;
    if (wasTheLast) SetSantaClausAward(SantaClausAwardType::Empty);
}

void Moves::moveOnce() {
    LevelManager& level = owner();
    const bool isHarvest = level.board().isHarvest;
    ++NoCollectionSteps;
    if (++UselessStep > kPatience) {
        if (!level.isLevelEnd) ++UnFeedBackSteps;
        // The exchange lets one report through per idle run; `NoteProgress` arms it again.
        if (std::exchange(isReadyReportStepPass, false)) {
            Facade().GAEvent(fmt::format("UselessStep:Level_{}", level.MapCount));
        }
    }
    AddSteps(-1);
    if (isHarvest) return;

    const bool wasContinued = level.ending.ReviveTime > 0 || level.ending.isRevivedByAds;
    // Equality starts easy mode on the move that brings the count down to five, not on the moves
    // below it.
    if (level.StepLeft == kEasyModeMoves && !wasContinued) level.rates.StartEasyMode();
    RecordContribution();
}

void Moves::RecordContribution() {
    // A move's result is unknown when it is made, so each call records what came since the
    // previous one. Samples of 0, 0.1 and 0.3 yield the entries 0.1 and 0.2; the first sets the
    // baseline.
    if (preContributeRatio) ContributeList.push_back(Completion() - *preContributeRatio);
    preContributeRatio = Completion();
}

void Moves::restoreOnce() {
    --UselessStep;
    AddSteps(1);
}

void Moves::AddSteps(int steps) {
    owner().StepLeft += steps;
    UIHeadManager::Instance->changeStep(owner().StepLeft);
}

void Moves::NoteProgress() {
    // The move that ends a run was counted as idle when it was made.
    if (UselessStep > kPatience && UnFeedBackSteps > 0 && !owner().isLevelEnd) --UnFeedBackSteps;
    // Cleared after the test above, which needs the length of the run that is ending.
    NoCollectionSteps = UselessStep = 0;
    isReadyReportStepPass = true;
}

void Moves::CheckGuildUseToolForNoColletion() {
    if (NoCollectionSteps != kPatience) return;
    // Starting over here puts the next suggestion five idle moves later.
    NoCollectionSteps = 0;
    toolUseGuide();
}

void Moves::toolUseGuide() {
    if (BoosterBar::Instance) BoosterBar::Instance->toolUseGuide(false);
}

float Moves::AverageContributeRatio() {
    // This entry also keeps the list from being empty, so the division below is defined.
    ContributeList.push_back(Completion() - preContributeRatio.value_or(0));
    return std::accumulate(ContributeList.begin(), ContributeList.end(), 0.0f) /
           static_cast<float>(ContributeList.size());
}

float Moves::Variance() {
    // Must come first: it adds an entry, without which `begin() + 1` could pass the end.
    const float mean = AverageContributeRatio();
    return std::accumulate(ContributeList.begin() + 1, ContributeList.end(), 0.0f,
                           [mean](float sum, float entry) { return sum + (entry - mean) * (entry - mean); });
}

}  // namespace quintaro
