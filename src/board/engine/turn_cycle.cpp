/*
 * Runs the two handlers between which a turn moves. In `playing`, a frame first looks for a reason
 * to leave play, then runs the loss countdown, and then takes input. Once the board has settled,
 * `checkMatch` clears what matched, moves the harvest on, or hands the board back through
 * `waitToPlay`. Small flags carry facts between these steps, and most are consumed where they are
 * read, so that one swap is charged, praised and checked once.
 */
#include "board/engine/turn_cycle.h"

#include "board/blockers/extension_areas.h"
#include "board/blockers/grown_fields.h"
#include "board/engine/clearing.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/engine/harvest.h"
#include "board/engine/hints.h"
#include "board/engine/interstitial.h"
#include "board/engine/match_finder.h"
#include "board/engine/swap_input.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/constants.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "level/boosters/continue_offer.h"
#include "level/hud/hud_motion.h"
#include "level/hud/score_manager.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_ending.h"
#include "level/rules/level_manager.h"
#include "level/rules/moves.h"
#include "level/skill/level_skill.h"
#include "level/skill/skill_character.h"
#include "platform/ai_manager.h"

namespace quintaro {

using enum M_GameState;

namespace {

constexpr float kLossCountdownSeconds = 0.5f;
/// With this much of the countdown left, the board gets a last refill and check.
constexpr float kLastLookSeconds = 0.1f;
constexpr float kEmptyCheckSeconds = 0.4f;
constexpr float kOfferLockSeconds = 1;

}  // namespace

// Makes the next `playing` frame schedule a new hole check and the next touch look for stray
// pieces.
void TurnCycle::OnSwap() {
    owner().isCheckedPlaying = false;
    isCheckTags = true;
}

void TurnCycle::updatePlaying() {
    M_GamePlay& board = owner();
    if (board.isBombing || LeavePlayIfDecided()) return;
    CountDownToLoss();
    // `LeavePlayIfDecided` has already dealt with a finished level, so reading `isGameOver` again
    // catches one that ended since, for example in the countdown.
    if (board.m_guarded_code_for_create_new && !board.level().isGameOver) {
        board.m_guarded_code_for_create_new = false;
        return board.Change2WaitToCreateNew();
    }
    AwaitMove();
}

// The order is the priority: harvest preparation, harvest, loss, then a skill launch, which is
// attempted only when the others do not apply. True means the frame is used up, even where
// `OfferContinueOrFail` is still waiting and the state has not changed.
bool TurnCycle::LeavePlayIfDecided() {
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    if (board.isPrepareHarvest) {
        board.ChangeState(justWait);
        level.ending.StartPrepareHarvest();
        board.isPrepareHarvest = false;
        UIHandler_Level::Instance->UIMoveOut(true);
    } else if (board.isHarvest) {
        board.ChangeState(harvest);
        level.rates.SetHarvestRate();
    } else if (level.isGameOver) {
        OfferContinueOrFail();
    } else if (level.skill.TryLaunchCollegeSkill()) {
        board.ChangeState(justWait);
    } else {
        return false;
    }
    return true;
}

void TurnCycle::OfferContinueOrFail() {
    M_GamePlay& board = owner();
    if (board.level().ending.ReviveTime < M_Functions::MaxReviveTime) {
        // Only the offer ends the wait, so the board stays in `playing` until it can be shown.
        if (Common_Expand::isTimeLock("isShowBuyMoves", kOfferLockSeconds)) return;
        board.ChangeState(justWait);
        return BuyMovesManager::Open();
    }
    board.ChangeState(gameOver);
    if (SkillManManager::Instance) SkillManManager::Instance->ManLoseRC();
    ShowLevelEndAdvert(M_Functions::Event_Count_AdsShow_Inter_LevelFail);
    PerRun<BoardSignals>().failedPopupDue();
}

// The timer stands still while moves remain or pieces are in flight. Once it is below zero, the
// next call resets it and ends the level as lost.
void TurnCycle::CountDownToLoss() {
    M_GamePlay& board = owner();
    if (board.level().StepLeft > 0 || !board.flyItems.empty()) return;
    if (board.gameoverWaitTime < 0) {
        board.gameoverWaitTime = kLossCountdownSeconds;
        return board.level().ending.EndLevel(false);
    }
    // Comparing the time before and after the step makes the last refill happen once per
    // countdown. Going from 0.11 to 0.09 crosses 0.1 and triggers it; going on from 0.09 to 0.07
    // does not. A long frame that jumps from 0.5 to below zero still crosses it, so the refill
    // comes before the loss.
    const bool wasEarly = board.gameoverWaitTime >= kLastLookSeconds;
    board.gameoverWaitTime -= Time::Delta();
    if (wasEarly && board.gameoverWaitTime < kLastLookSeconds) board.Change2WaitToCreateNew();
}

void TurnCycle::AwaitMove() {
    M_GamePlay& board = owner();
    if (std::exchange(isReadyToEvaluateCombos, false)) ScoreManager::Instance->evaluateCombos();
    HandleTouch();
    if (Vals::Inst()._isAiMod && board.level().StepLeft > 0) AIManager::Instance().GetAIOperate();
    // Touch or AI input may have started a swap, and hints and checks should then not run on a
    // board that has left `playing`.
    if (board.m_gameState() != playing) return;

    board.hints.UpdatePlaying();
    if (!board.isCheckedPlaying) CheckeEmpty();
    if (board.m_gameState() == playing) board.level().moves.CheckGuildUseToolForNoColletion();
}

void TurnCycle::HandleTouch() {
    if (!owner().input.isClick) return;
    if (std::exchange(isCheckTags, false)) CheckTags();
    owner().input.GetInput();
}

// Outside the harvest a match is cleared and anything else goes on to `GoOnWithoutMatch`. During
// it, the first match found with moves left goes to `HarvestStepChange` instead of being cleared.
// `isFirstHarvest` is consumed only in that case, because the conditions before it short-circuit.
void TurnCycle::checkMatch() {
    M_GamePlay& board = owner();
    const bool found = board.finder().checkMatch();
    const bool hasMoves = board.level().StepLeft > 0;
    if (!board.isHarvest) return found ? ClearWhatMatched() : GoOnWithoutMatch();

    // The specials that the player left wait for the first crosses, and go off together with them.
    const bool isFirst = found && hasMoves && std::exchange(board.harvest.isFirstHarvest, false);
    if (found && !isFirst) return ClearWhatMatched();
    if (hasMoves) return board.harvest.HarvestStepChange();
    // While explosions are still spreading, neither a step nor the finish is started.
    if (!board.explosions.IsSpreading()) board.harvest.Finish();
}

void TurnCycle::ClearWhatMatched() {
    M_GamePlay& board = owner();
    isMarchSucces = true;
    board.ChangeState(justWait);
    board.clearing.destroyAndCreatNewItems(SpecialDestroyMode::None);
    // `isUseStep` is taken by the first match after a swap, so later matches in the same cascade
    // cost no move. `OperateStep` still rises for each of them.
    if (std::exchange(board.isUseStep, false)) {
        board.level().moves.moveOnce();
        isNewMoveCheck = true;
    }
    ++board.OperateStep;
}

void TurnCycle::GoOnWithoutMatch() {
    M_GamePlay& board = owner();
    board.hints.RestartCountdown();
    // If either call takes over, `isMarchSucces` stays set, so the earlier match still counts when
    // a later pass reaches `waitToPlay`.
    if (board.extendAreas.TryOpen() || board.colourBombs.TryStartNext()) return;
    board.ChangeState(waitToPlay);
    if (std::exchange(isMarchSucces, false) || !isNewMoveCheck) board.waitTime = -1;
}

void TurnCycle::CheckeEmpty() {
    // Set before the delay so that the frames in between do not schedule more checks. It is
    // cleared if play was left meanwhile, and otherwise stays set until the next swap when no hole
    // is found.
    owner().isCheckedPlaying = true;
    delayCall(this, kEmptyCheckSeconds, [this] {
        M_GamePlay& board = owner();
        if (board.m_gameState() != playing) {
            board.isCheckedPlaying = false;
            return;
        }
        const auto isHole = [&](Cell cell) { return board.FloorPool[cell]->CanMove && !board.ItemPool[cell]; };
        if (std::ranges::none_of(kCellsByRow, isHole)) return;
        board.Change2WaitToCreateNew();
        // Set after the state change, so that this zero is the wait that stands.
        board.waitTime = 0;
    });
}

void TurnCycle::CheckTags() {
    using enum M_ItemType;
    const M_GamePlay& board = owner();
    for (Ref<Object> object : board.object()->children()) {
        if (!object->active() || object->tag != "Items") continue;
        const Ref<ItemManager> piece = object->Get<ItemManager>();
        if (!piece || IsAnyOf(piece->ItemType, Specail, CookieDog, CocoField)) continue;
        // A piece in `ItemPool` or in flight belongs to the game; an active object tagged `Items`
        // that is in neither is destroyed. The kinds exempted above are kept even when no pool
        // holds them.
        if (Contains(board.ItemPool, piece) || Contains(board.flyItems, object)) continue;
        Log::Debug("destroying a stray piece at ({}, {})", piece->cell.x, piece->cell.y);
        Destroy(object);
    }
}

}  // namespace quintaro
