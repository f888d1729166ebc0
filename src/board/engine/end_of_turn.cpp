/*
 * Runs the pause between two moves: updateWaitToPlay() lets waitTime run out and then tries one
 * pass of RunSteps() per update, until a pass gets through or a step puts the board into another
 * state. A halted pass starts over from the top, so the steps here that act once per turn guard
 * themselves with flags, which OnSwap() resets. The flags do not share one polarity: isChangeBless
 * and isChangeBombPower are true once the work is done, isScoreched and isGrassGrow while it is
 * still to do.
 */
#include "board/engine/end_of_turn.h"

#include "board/blockers/conveyors.h"
#include "board/blockers/cream_boxes.h"
#include "board/blockers/gophers.h"
#include "board/blockers/grown_fields.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/hens.h"
#include "board/blockers/ice_creams.h"
#include "board/blockers/jelly.h"
#include "board/blockers/lamps.h"
#include "board/blockers/puddings.h"
#include "board/blockers/push_rockets.h"
#include "board/blockers/shells.h"
#include "board/blockers/stone_makers.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_creation.h"
#include "board/engine/balloons.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/save/progress.h"
#include "core/save/settings.h"
#include "core/util/chance.h"
#include "engine/engine.h"
#include "level/rules/hand_outs.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "level/skill/level_skill.h"

namespace quintaro {

namespace {

/// Input stays off until the tutorial is sure to be up.
constexpr float kGuideMarginSeconds = 0.2f;
constexpr int kScorchPercent = 30;

}  // namespace

void EndOfTurn::updateWaitToPlay() {
    M_GamePlay& board = owner();
    // Zero still counts as waiting, so the steps first run in an update that finds the time below
    // zero.
    if (board.waitTime >= 0) {
        board.waitTime -= Time::Delta();
        return;
    }
    if (RunSteps()) board.ChangeState(M_GameState::playing);
}

// A step that halts keeps those below it from acting until a later pass, while those above it are
// asked again first. The calls without a test cannot halt the pass.
bool EndOfTurn::RunSteps() {
    M_GamePlay& board = owner();

    if (OpenLevel()) return false;
    if (AwaitLastClears()) return false;
    if (board.pushRockets.WaitForCounterFlights()) return false;
    if (board.tataGums.RunEndOfTurn()) return false;
    if (board.pushRockets.RunEndOfTurn()) return false;
    board.gophers.RunEndOfTurn();
    if (board.passLines.RunEndOfTurn()) return false;
    if (board.iceCreams.RunEndOfTurn()) return false;
    if (board.creamBoxes.RunEndOfTurn()) return false;
    if (board.hens.RunEndOfTurn()) return false;
    if (StartPositiveCreation()) return false;
    if (CountBombBoxesDown()) return false;
    board.grownFields.RunEndOfTurn();
    if (board.stoneMakers.RunEndOfTurn()) return false;
    board.jelly.RunEndOfTurn();
    board.shells.ToggleGemBoxes();
    ScorchPieces();
    if (board.puddings.RunEndOfTurn()) return false;
    if (board.lamps.RunEndOfTurn()) return false;
    if (TendPowers()) return false;
    if (board.balloons.RunEndOfTurn()) return false;
    board.shells.ClosePearlShells();
    return true;
}

// Scorching and the wearing off of power also start out armed, so they can act before the first
// swap; the bomb boxes and the grass cannot.
void EndOfTurn::OnSwap() {
    isChangeBless = false;
    isChangeBombPower = false;
    isScoreched = true;
    isGrassGrow = true;

    M_GamePlay& board = owner();
    board.gophers.OnSwap();
    board.passLines.OnSwap();
    board.stoneMakers.OnSwap();
    board.jelly.OnSwap();
    board.shells.OnSwap();
    board.puddings.OnSwap();
    board.balloons.OnSwap();
}

bool EndOfTurn::OpenLevel() {
    M_GamePlay& board = owner();
    // The first pass ends here even without a tutorial; the exchange lets later passes go straight
    // on.
    if (!std::exchange(board.isFirstCheck, false)) return false;
    const int number = M_GameData::getMapLevel();
    if (board.level().isMod_Guide && !M_GameData::isGuideOpened(number)) {
        M_GameData::guideEnd(number);
        delayCall(this, guideDelay, [this] { owner().level().guide.StartGuide(); });
        // With the default delay of 2 this waits 2.2 seconds, which keeps the other steps from
        // running before StartGuide() is called.
        board.waitTime = guideDelay + kGuideMarginSeconds;
    }
    return true;
}

// Removals can still be pending when the refill is over, since it does not wait for them. Flying
// items hold the pass up here only when no move is left.
bool EndOfTurn::AwaitLastClears() const {
    const M_GamePlay& board = owner();
    return board.explosions.IsSpreading() || (board.level().StepLeft == 0 && !board.flyItems.empty());
}

bool EndOfTurn::StartPositiveCreation() {
    if (!owner().level().handOuts.TryDoPC()) return false;
    owner().ChangeState(M_GameState::justWait);
    return true;
}

bool EndOfTurn::CountBombBoxesDown() {
    M_GamePlay& board = owner();
    if (!board.level().isMod_BombBox || isChangeBombPower) return false;
    // What is still flying may win the level before a box goes off.
    if (MinBombStep == 1 && !board.flyItems.empty()) return true;

    // Set only after the test above, so that a pass halted there leaves the countdown to a later
    // one.
    isChangeBombPower = true;
    MinBombStep = kNoBombStep;
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> box = board.ItemPool[cell];
        if (!box || box->ItemType != M_ItemType::BombBox) continue;
        // Read before the change, because the new minimum is worked out from the old countdown.
        const int power = box->m_Power;
        box->ChangeBombPower();
        if (box->hasGoneOff()) board.SetItemPoolNull(cell);
        // Boxes at 4 and 2 give min(5, 3) = 3 and then min(3, 1) = 1, which makes the next
        // countdown wait for flying items. A box that stood at 1 also counts as 1, not 0.
        MinBombStep = std::min(MinBombStep, std::max(1, power - 1));
    }
    return false;
}

void EndOfTurn::ScorchPieces() {
    const M_GamePlay& board = owner();
    // The level is tested first, so the flag is used up only where scorching exists. Each piece
    // then gets a roll of its own.
    if (!board.level().isMod_Scorched || !std::exchange(isScoreched, false)) return;
    for (Ref<ItemManager> piece : OrdinaryPiecesOn(M_SquareState::ScorchedPlace)) {
        if (M_Functions::RandomInt(100) < kScorchPercent) piece->BeScoreched();
    }
}

bool EndOfTurn::TendPowers() {
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    if (!level.skill.isModBless && !level.isMod_MagicGrass) return false;

    if (!std::exchange(isChangeBless, true)) {
        for (Ref<ItemManager> piece : board.ItemPool) {
            // Pieces at power 1 are passed over. On a bomb box the same field is its countdown,
            // which has a step of its own.
            if (piece && piece->m_Power > 1 && piece->ItemType != M_ItemType::BombBox) piece->tryChangePower(-1);
        }
    }
    // Asked in each pass that gets this far. When it launches, the grass stays armed for a later
    // pass.
    if (level.skill.TryLaunchCollegeSkill()) {
        board.ChangeState(M_GameState::justWait);
        return true;
    }
    // Comes after the wearing off, so power given by the grass is not taken away in the same turn.
    // The flag is used up even if no piece qualifies.
    if (level.isMod_MagicGrass && std::exchange(isGrassGrow, false)) {
        for (Ref<ItemManager> piece : OrdinaryPiecesOn(M_SquareState::MagicGrass)) {
            if (!Contains(level.m_Collections, As<Collections>(piece->m_Color))) continue;
            board.effects().creation.MagicGrassAddPower(piece);
        }
    }
    return false;
}

// The pieces are gathered before the caller acts on them, so nothing done to a piece can disturb
// the walk over the grid.
std::vector<Ref<ItemManager>> EndOfTurn::OrdinaryPiecesOn(M_SquareState floor) const {
    std::vector<Ref<ItemManager>> pieces;
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        if (piece && piece->ItemType == M_ItemType::Normal && owner().FloorPool[cell]->SquareState_Down == floor) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

}  // namespace quintaro
