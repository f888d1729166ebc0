#include "screens/won/win_record.h"

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "level/hud/score_bar.h"
#include "platform/server/cloud_save.h"
#include "screens/double_sweet_bowl.h"
#include "screens/screen_parts.h"
#include "shell/event_progress.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using enum LF_TaskDataType;
using Target = LF_FlyItemType;

constexpr int kDoubleSweetAfterLevel = 30;

LF_TaskManager& Tasks() {
    return LF_TaskManager::GetInstance();
}

void QueueStep(Target target, int start = 0, bool isAdd = false) {
    Tasks().AddAddFlyProcessData({PlayTimes, 1, start, target, isAdd});
}

/// A collection with an icon can be doubled.
void QueueCollection(WinRecord& win, const AddFlyProcessData& flight, std::string_view icon = {}) {
    if (flight._addCount <= 0) return;
    if (!icon.empty()) win._douleCollectDatas.push_back({Picture(icon), flight});
    Tasks().AddAddFlyProcessData(flight);
}

void RecordEventLevel() {
    const auto event = static_cast<ActivityName>(GetActivityIndex());
    if (event == ActivityName::RichMan) {
        SetActivityWin(true);
        Prefs().SetInt("CompleteLastLevel_RichMan", 1);
    }
    if (event != ActivityName::Ice && event != ActivityName::Pearl) return;
    const auto& steps = Activity_Config::Inst().CurrentSoloActivity()->rewardGroups;
    const int next = GetActivityNextRewardIndex();
    if (next < SizeOf(steps) && steps[next].RewardLevel == GetActivityLevel()) SetActivityTakePrize(true);
    SetActivityLevel(GetActivityLevel() + 1);
    SetActivityWin(true);
}

void RecordWorldLevel(WinRecord& win) {
    SetFailTimes(0);
    if (win.level < getLastLevel()) return;
    setLastLevel(win.level + 1);
    win._isNewLevel = true;
    if (GetLuckyEggsTimeLeftInSeconds() <= 0) return;
    SetIsLuckyEggReady(true);
    QueueStep(Target::StableActivity);
}

void QueueLadderStep() {
    if (GetIsInActivity() && GetActivityLevel() >= 1) {
        const int event = GetActivityIndex();
        if (event >= 0 && event <= static_cast<int>(ActivityName::RichMan)) QueueStep(Target::OtherActivity);
    } else if (const std::optional<int> from = EventProgress::StreakRaisedFrom()) {
        QueueStep(Target::MainActivity, *from);
    }
}

void RaiseDoubleSweet(WinRecord& win) {
    if (GetDoubleSweetLeftTimeInSeconds() <= 0 || !win._isNewLevel || getLastLevel() <= kDoubleSweetAfterLevel) return;
    const int launches = Tasks().TaskData_Buffer(Collect_Skill);
    QueueCollection(win, {Collect_Skill, launches, DoubleSweetLaunchSkillTime(), Target::SkillTime, true});
    const int before = DoubleSweetStage();
    SetDoubleSweetStage(std::min(before + 1, DoubleSweetBowl::kTopStage));
    win.doubleSweet = {DoubleSweetStage(), DoubleSweetStage() > before};
}

/// Every flight notes the count from which it starts, so this runs before the level's counters are pushed.
void QueueFlights(WinRecord& win) {
    using namespace EventProgress;
    QueueLadderStep();
    QueueCollection(
        win, {DeliciousCandyCounter(), DeliciousCandy(), DeliciousCandyCollectCount(), Target::DeliciousCandy, true},
        "ui/events/sweet");
    QueueCollection(win, {Collect_Watering, Watering(), GetWateringDropCount(), Target::WateringTree, true});
    QueueCollection(win, {Collect_Fertilizer, Fertilizer(), GetFertilizerCount(), Target::Fertilizer, true});
    RaiseDoubleSweet(win);
    if (GetValentineDayTimeLeftInSeconds() > 0 && std::exchange(State().m_bGotValentineDayHeart, false)) {
        QueueStep(Target::ValentineDay, GetValentineDayProgress(), true);
    }
    QueueCollection(win, {Collect_Item_Multy, CandyBoom(), CandyBoomTargetCollectCount(), Target::RandomActivity, true},
                    "ui/events/candy_boom");
}

void ProcessGoldenPig(WinRecord& win) {
    const int gain = GoldenPigGain() * Vals::Inst().coinNumPerStar;
    if (gain <= 0 || IsNewShowGoldenPigBtn(win._isNewLevel)) return;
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
    if (GetIsInActivity()) {
        RecordEventLevel();
    } else {
        RecordWorldLevel(win);
    }
    SetLevelEnd(win.level, false);

    Tasks().SetData(CollectStar, getTotalStar(getLastLevel()), true);
    Tasks().SetData(LevelPass, getLastLevel() - 1, true);
    Tasks().AddData(PlayTimes, 1, true);
    RefreshTasks();
    QueueFlights(win);
    Tasks().PushData(true);
    ProcessGoldenPig(win);
    return win;
}

int GoldenPigGain() {
    if (GetGoldenPigCoinNum() == Vals::Inst().goldenPigTotalAmount || !CanShowGoldenPigBtn()) return 0;
    return std::max(0, UIHeadManager::Instance->scoreBar.lightStar - State().starNumPreviousOnLevel);
}

void RefreshTasks() {
    for (const LF_TaskType type : {LF_TaskType::Daily_Normal, LF_TaskType::Daily_Hard, LF_TaskType::Growth}) {
        Tasks().GetTasks(type);
    }
}

void PointMapAtNextLevel(const WinRecord& win) {
    if (GetIsInActivity()) return;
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
