/*
 * Ties the signals of the level and the board to the screens that answer them, at startup. The
 * senders therefore need no knowledge of the popups they bring up.
 */
#include "board/engine/game_play.h"
#include "engine/engine.h"
#include "level/hud/level_screen_signals.h"
#include "screens/failed_popup.h"
#include "screens/start/start_popup.h"
#include "screens/won/victory_hero.h"

namespace quintaro {
namespace {

/// Opens the screens that a level asks for.
void ConnectLevelScreens() {
    const Owner owner = LastingOwner();
    LevelScreenSignals& screen = PerRun<LevelScreenSignals>();
    screen.victoryWanted.Connect(owner, [] { Anim_Victory::Show(); });
    screen.victoryShow.Connect(owner, [](Callback opened) { Anim_Victory::Show().VictoryShow(std::move(opened)); });

    BoardSignals& board = PerRun<BoardSignals>();
    board.wonPopupDue.Connect(owner, [] { Instantiate(Template("LevelRes/Screens/PopupCanvas_Victory")); });
    // A repeated signal opens no second popup, since Open tests for one that is up.
    board.failedPopupDue.Connect(owner, PopupManager_Fail::Open);
    board.startPopupDue.Connect(owner, [](int level) { PopupManager::Open(level, BottomActivityType::Null); });
}

}  // namespace

REGISTER_STARTUP(ConnectLevelScreens);

}  // namespace quintaro
