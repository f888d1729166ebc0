#include "support/board_driver.h"

#include "board/engine/board_boosters.h"
#include "board/engine/game_play.h"
#include "board/engine/harvest.h"
#include "board/engine/hints.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/save/progress.h"
#include "level/boosters/booster_bar.h"
#include "level/boosters/booster_button.h"
#include "level/boosters/continue_offer.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "level/rules/score.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/stand_in_sheet.h"
#include "support/game.h"

namespace quintaro {

namespace {

using enum M_GameState;

/// Longer than the pauses inside a turn's last motions, and than the wait of the board's look for holes.
constexpr int kCalmFramesToSettle = 30;
/// In its first `playing` frame the board may still launch a skill or a shuffle.
constexpr int kCalmFramesToMove = 2;
constexpr float kPopupEntranceSeconds = 1;
/// No banner or curtain covers the board this long.
constexpr int kCoveredSecondsOfPopup = 6;
constexpr float kButtonPatienceSeconds = 4;

bool TakesInput(const M_GamePlay& board) {
    const LevelManager& level = board.level();
    const LevelGuide& guide = level.guide;
    if (guide.isGuiding && guide.ActivePosMin_Guide.x > guide.ActivePosMax_Guide.x) return false;
    if (IsAnyOf(board.m_gameState(), useTools, waitToJumpTL)) return true;
    return board.m_gameState() == playing && level.StepLeft > 0 && !level.isLevelEnd && !level.isGameOver &&
           !board.isBombing && !board.m_guarded_code_for_create_new &&
           (board.hints.isReadyToHint || board.isResetChecked);
}

bool IsQuiet(const M_GamePlay& board, bool toTheLastMotion) {
    return TakesInput(board) && (toTheLastMotion ? board.IsAtRest() : board.NothingMoves());
}

/// Whether something that is no part of the board catches the pointer over it.
bool IsCovered(const M_GamePlay& board) {
    if (board.level().guide.isGuiding || board.m_gameState() != playing) return false;
    const Ref<Object> hit = HitTest(Vec2(WorldPosition(Cell{kMiddleCell, kMiddleCell})) - Screen::CameraOffset());
    return hit && !hit->IsUnder(*board.object()->root());
}

}  // namespace

void BoardDriver::OpenLevel(int number, uint64_t seed) {
    game_.StartServices();
    // The title would have done this; videos and purchases in the level need it.
    LF_SDKAgent::Instance().InitSDK();
    // A sheet of the phone's own takes all input and outlives scenes, so a player answers it before going anywhere.
    if (FindComponent<StandInSheet>()) {
        game_.Back();
        if (!game_.WaitUntil([] { return !FindComponent<StandInSheet>(); }, 2)) Fail("stall: the sheet stays up");
    }
    M_GameData::setMapLevel(number);
    Random::Seed(seed);
    game_.Open("LevelScene");
    Settle();
}

void BoardDriver::Settle() {
    RunUntilQuiet(true, false);
}

void BoardDriver::AwaitTurn(bool stopAtWin) {
    RunUntilQuiet(false, stopAtWin);
}

void BoardDriver::RunUntilQuiet(bool toTheLastMotion, bool stopAtWin) {
    const int calmNeeded = toTheLastMotion ? kCalmFramesToSettle : kCalmFramesToMove;
    int calm = 0;
    int covered = 0;
    for (int frame = 0; frame < kStallSeconds * Time::kFramesPerSecond; ++frame, game_.Step()) {
        const Ref<M_GamePlay> board = M_GamePlay::Instance;
        if (!board || (stopAtWin && board->level().isLevelEnd)) return;
        if (Result()) return game_.Wait(toTheLastMotion ? kPopupEntranceSeconds : 0);

        calm = IsQuiet(*board, toTheLastMotion) ? calm + 1 : 0;
        if (calm < calmNeeded) continue;
        if (!IsCovered(*board) || ++covered > kCoveredSecondsOfPopup * Time::kFramesPerSecond) return;
    }
    Fail("stall: {}", DescribeBoard());
}

void BoardDriver::TapWorld(Vec2 point) {
    game_.Tap(Game::PixelOfWorld(point));
}

void BoardDriver::TapCell(Cell cell) {
    TapWorld(WorldPosition(cell));
}

void BoardDriver::DragCell(Cell from, Cell to) {
    game_.Drag(Game::PixelOfWorld(WorldPosition(from)), Game::PixelOfWorld(WorldPosition(to)), 1);
}

bool BoardDriver::PressBoosterButton(M_Tool_Type kind) {
    // The settings fan, open while its "Quit" shows, slides the booster buttons out of reach: a player folds it first.
    if (const auto menu = game_.FindButton("Menu"); menu && game_.FindButton("Quit")) game_.Tap(menu->pixel);
    const Ref<Object> button = BoosterBar::Instance->Button(kind)->object();
    const auto isReachable = [&] {
        const Ref<Object> target = PressTargetAt(Screen::PixelToView(Game::PixelOf(button)));
        return target && (target == button || target->IsUnder(*button)) && !tween::IsRunning(button);
    };
    if (!button->active() || !game_.WaitUntil(isReachable, kButtonPatienceSeconds)) return false;
    game_.Tap(Game::PixelOf(button));
    return true;
}

bool BoardDriver::ArmBooster(M_Tool_Type kind) {
    M_GamePlay& board = *M_GamePlay::Instance;
    if (BoosterBar::Instance->Button(kind)) {
        PressBoosterButton(kind);
    } else if (board.m_gameState() == playing) {
        board.boosters.m_tool_Type = kind;
        board.ChangeState(useTools);
    }
    return board.m_gameState() == useTools;
}

void BoardDriver::PutBoosterBack() {
    M_GamePlay& board = *M_GamePlay::Instance;
    if (BoosterBar::Instance->Button(board.boosters.m_tool_Type)) {
        PressBoosterButton(board.boosters.m_tool_Type);
        return;
    }
    board.boosters.stopEchangeHand(true);
    board.ChangeState(playing);
}

std::optional<LevelResult> BoardDriver::Result() const {
    const Ref<M_GamePlay> board = M_GamePlay::Instance;
    if (!board) return {};
    if (board->harvest.IsWonPopupUp()) return LevelResult::Won;
    if (board->m_gameState() == gameOver || (board->level().isGameOver && BuyMovesManager::Instance))
        return LevelResult::Lost;
    return {};
}

}  // namespace quintaro
