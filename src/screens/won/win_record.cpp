/*
 * Writes a win into the save, the tasks, the timed events and the golden pig, and collects in a
 * WinRecord what the won popup needs to show. RecordWin fixes the order, because later steps read
 * what earlier ones stored: stars and last level come before the task counters, and the events
 * before the push. The map is pointed onward and the level left in separate calls afterwards.
 */
#include "screens/won/win_record.h"

#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "level/hud/score_bar.h"
#include "platform/server/cloud_save.h"
#include "screens/screen_parts.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using enum LF_TaskDataType;
using Target = LF_FlyItemType;

LF_TaskManager& Tasks() {
    return LF_TaskManager::GetInstance();
}

void RecordWorldLevel(WinRecord& win) {
    // A replayed level clears the fail count too, but only a win at or beyond the last level moves
    // progress: winning 12 with last level 12 makes it 13.
    SetFailTimes(0);
    if (win.level < getLastLevel()) return;
    setLastLevel(win.level + 1);
    win._isNewLevel = true;
}

/// The timed events record what the win means to them and queue their flights, each noting the count from which it
/// starts; so this runs before the level's counters are pushed.
void TellTheEvents(WinRecord& win) {
    LevelWin told{.level = win.level, .isEventLevel = GetIsInActivity(), .isNewLevel = win._isNewLevel};
    LevelEvents().won(told);
    win._douleCollectDatas = std::move(told.doubles);
    if (told.bowl) win.bowl = WinRecord::Bowl{told.bowl->stage, told.bowl->raised};
}

void ProcessGoldenPig(WinRecord& win) {
    const int gain = GoldenPigGain() * Vals::Inst().coinNumPerStar;
    if (gain <= 0 || IsNewShowGoldenPigBtn(win._isNewLevel)) return;
    // Read before the new total is stored, since the flight is given the count from before the
    // win.
    const int coins = GetGoldenPigCoinNum();
    SetGoldenPigCoinNum(std::min(coins + gain, Vals::Inst().goldenPigTotalAmount));
    win.isInGoldPig = true;
    Tasks().AddAddFlyProcessData({CollectStar, gain, coins, Target::GoldPig, true});
}

}  // namespace

WinRecord RecordWin() {
    WinRecord win;
    win.level = getMapLevel();
    win.stars = UIHeadManager::Instance->scoreBar.lightStar;
    if (getLevelStar(win.level) < win.stars) setLevelStar(win.level, win.stars);
    SetWinLevel(win.level);
    ReportLevelEnd(win.level, Aux_CorvaneAndroid::eUmengLevelState::Win);
    if (!GetIsInActivity()) RecordWorldLevel(win);
    SetLevelEnd(win.level, false);

    // Totals are taken after the stars and the last level were saved, so they include this win:
    // last level 13 gives 12 levels passed.
    Tasks().SetData(CollectStar, getTotalStar(getLastLevel()), true);
    Tasks().SetData(LevelPass, getLastLevel() - 1, true);
    Tasks().AddData(PlayTimes, 1, true);
    RefreshTasks();
    TellTheEvents(win);
    Tasks().PushData(true);
    ProcessGoldenPig(win);
    return win;
}

int GoldenPigGain() {
    if (GetGoldenPigCoinNum() == Vals::Inst().goldenPigTotalAmount || !CanShowGoldenPigBtn()) return 0;
    // Only stars beyond the earlier result count: 3 now after 1 before gives 2, and a worse replay
    // gives 0.
    return std::max(0, UIHeadManager::Instance->scoreBar.lightStar - State().starNumPreviousOnLevel);
}

void RefreshTasks() {
    for (const LF_TaskType type : {LF_TaskType::Daily_Normal, LF_TaskType::Daily_Hard, LF_TaskType::Growth}) {
        Tasks().GetTasks(type);
    }
}

void PointMapAtNextLevel(const WinRecord& win) {
    if (GetIsInActivity()) return;
    // Relies on RecordWin having moved the last level. Replaying the newest passed level also
    // meets this test, while the flag below needs a first win.
    if (getLastLevel() == getMapLevel() + 1) {
        setMapLevel_Next(win.level);
        setTurnNextLevel(true);
    }
    if (win._isNewLevel) setIsOpenNewLevel(true);
}

void LeaveWonLevel(bool isReplay) {
    const auto reason = isReplay ? M_LoadingSence::LoadingFromVictory_Replay : M_LoadingSence::LoadingFromVictory;
    LoadingManager::startLoading(reason, [isReplay] {
        Scenes::Load(isReplay ? Config::Scenes_LevelReplay : Config::Scenes_LevelOut);
        LF_SDKServerHelper::Instance().SetPlayerDataToServer();
    });
}

}  // namespace quintaro
