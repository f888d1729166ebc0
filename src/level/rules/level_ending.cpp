/*
 * Takes a level from its last move to victory or to a continue. A win only marks the board as
 * ready; `StartPrepareHarvest` then waits and begins the bonus phase, and `HarvestEnd` leads on to
 * the victory show. A loss sets `isGameOver`, which `Revive` clears again. Flags swapped with
 * `std::exchange` let repeated calls pass without effect.
 */
#include "level/rules/level_ending.h"

#include "board/blockers/item_machines.h"
#include "board/engine/game_play.h"
#include "board/engine/harvest.h"
#include "board/model/piece.h"
#include "core/events/level_events.h"
#include "core/save/lives.h"
#include "core/save/progress.h"
#include "core/save/solo_event.h"
#include "core/sound/level_sounds.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "level/hud/extra_moves.h"
#include "level/hud/head_up_display.h"
#include "level/hud/level_menu.h"
#include "level/rules/drop_rates.h"
#include "level/rules/moves.h"
#include "platform/ai_manager.h"

namespace quintaro {
namespace {

constexpr int kMovesOfContinue = 5;
constexpr float kPauseBeforeBonus = 1;
constexpr float kPauseWithBossStanding = 1.6f;
constexpr float kPauseBeforeVictory = 0.01f;

void ReportEnd(bool isWin) {
    AIManager::Instance().SendPlayerData(isWin);
    AIManager::Instance().EndLevel(isWin);
}

}  // namespace

void LevelEnding::EndLevel(bool isLevelComplete) {
    LevelSounds::StopTagAudio("ColorBomb");
    if (isLevelComplete) return Win();
    // A loss is reported once, but `Revive` clears the flag, so losing again after a continue is
    // reported anew.
    if (!std::exchange(owner().isGameOver, true)) ReportEnd(false);
}

void LevelEnding::Win() {
    LevelManager& level = owner();
    // Pieces still reach the goals in the bonus phase, which is using the moves up.
    if (std::exchange(level.isLevelEnd, true)) return;
    // Kept now, because the bonus phase goes on to spend `StepLeft`.
    m_StepLeft_Win = level.StepLeft;
    UIHeadManager::Instance->extraMoves.CloseAddOneMoves();
    M_GameData::setHeartUse(false);
    if (LevelMenu::Instance) LevelMenu::Instance->CloseDoubleSweetUI();
    level.board().isPrepareHarvest = true;
    ReportEnd(true);
}

void LevelEnding::StartPrepareHarvest() {
    const LevelManager& level = owner();
    if (!level.board().isPrepareHarvest) return;
    // With a boss still standing the pause is 1.6 seconds instead of 1.
    const bool bossStands = level.isModBoss && !level.IsBossDead;
    delayCall(this, bossStands ? kPauseWithBossStanding : kPauseBeforeBonus, [this] { BeginHarvest(); });
}

void LevelEnding::BeginHarvest() {
    M_GamePlay& board = owner().board();
    LevelSounds::PlayAudio(M_AudioName::End_Start);
    board.isHarvest = true;
    owner().rates.ResetRate();
    board.ChangeState(M_GameState::playing);
    board.itemMachines.StopCreate();
}

void LevelEnding::HarvestEnd() {
    // Set before the delay starts, so a second call during the pause is turned away too.
    if (std::exchange(isVictoryStarted_, true)) return;
    delayCall(this, kPauseBeforeVictory, [this] {
        // The events settle first: the victory show lists them.
        LevelEvents().victory();
        owner().board().harvest.StartPopupVictory();
    });
}

void LevelEnding::Revive(bool isAdsRevive) {
    LevelManager& level = owner();
    level.rates.ResetRate();
    level.isGameOver = false;
    // A count below zero is lifted first, so that the player gets the full five moves: from -1 the
    // result is 5, not 4.
    level.StepLeft = std::max(level.StepLeft, 0);
    level.moves.AddSteps(kMovesOfContinue);
    if (isAdsRevive) {
        isRevivedByAds = true;
    } else {
        ++ReviveTime;
    }
    level.board().ChangeState(M_GameState::playing);
    // Comes after the change to `playing`, because `DefuseBombs` ends by sending the board on to a
    // refill, which that change would otherwise override.
    if (level.isMod_BombBox) DefuseBombs();
}

void LevelEnding::DefuseBombs() {
    M_GamePlay& board = owner().board();
    // A box that has gone off is in no cell any more, but still burns on the board.
    for (Ref<Object> child : board.object()->children()) {
        const Ref<ItemManager> piece = child->Get<ItemManager>();
        // The board's children need not be pieces, so those without an `ItemManager` are passed
        // over.
        if (!piece || piece->ItemType != M_ItemType::BombBox) continue;
        piece->resetPower();
        piece->CleanBombFrog();
    }
    board.Change2WaitToCreateNew();
}

}  // namespace quintaro
