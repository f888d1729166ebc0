/*
 * Runs the idle clock of the board. An unready board is searched first; a move found starts the
 * countdown, and a board without one goes to the shuffle. Once the countdown is below zero, a hint
 * and a pause take turns, timed by waitHintTime and HintIntervalTime together. The flag
 * isResetChecked on the board is shared by both paths, and while it is set neither a hint nor a
 * shuffle begins here.
 */
#include "board/engine/hints.h"

#include "board/effects/move_effect_manager.h"
#include "board/effects/shuffle.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/move_search.h"
#include "board/engine/piece_swap.h"
#include "board/model/piece.h"
#include "engine/engine.h"
#include "platform/ai_manager.h"

namespace quintaro {

namespace {

constexpr float kHintShowsSeconds = 15;
/// After a hint has run its time, or a move has cut it short, the next waits this much longer.
constexpr float kPauseSeconds = 3;

}  // namespace

void Hints::UpdatePlaying() {
    if (!isReadyToHint) return checkNextMove();
    waitHintTime -= Time::Delta();
    if (waitHintTime >= 0) return;

    if (HintIntervalTime <= 0) {
        hintNextMove();
        waitHintTime = kHintShowsSeconds;
        return;
    }
    // Equality holds only until the first subtraction below, so the animations are stopped as the
    // pause begins. It works because hintNextMove assigns this very constant.
    if (HintIntervalTime == kPauseSeconds) stopHintAnimation();
    HintIntervalTime -= Time::Delta();
}

void Hints::checkNextMove() {
    if (owner().finder().moves.findAINextMove()) {
        isReadyToHint = true;
        RestartCountdown();
    } else if (!std::exchange(owner().isResetChecked, true)) {
        StartShuffle();
    }
}

void Hints::hintNextMove() {
    if (std::exchange(owner().isResetChecked, true)) return;
    const std::vector<Ref<ItemManager>> pieces = owner().finder().moves.findNextMove();
    if (pieces.empty()) return StartShuffle();
    HintIntervalTime = kPauseSeconds;
    for (Ref<ItemManager> piece : pieces) piece->hint();
}

void Hints::StartShuffle() {
    isReadyToHint = false;
    owner().ChangeState(M_GameState::waitToReset);
    owner().effects().shuffle.ResetAllItemsPosition();
}

void Hints::stopHintAnimation() {
    for (Ref<ItemManager> piece : owner().ItemPool) {
        if (piece) piece->stopAnimaiton();
    }
}

void Hints::AiRunStep() {
    M_GamePlay& board = owner();
    const std::optional<PossibleMove> move = board.finder().moves.findAINextMove();
    if (!move) return;
    const bool isValid = board.swap.SwapItemByIndex(move->from, move->to);
    if (AIRunConfig::IsAIRunUseStep) board.isUseStep = isValid;
}

}  // namespace quintaro
