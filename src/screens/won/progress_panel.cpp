#include "screens/won/progress_panel.h"

#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "core/util/chance.h"
#include "engine/engine.h"
#include "screens/won/win_record.h"
#include "shell/event_progress.h"
#include "shell/progress_rows.h"
#include "toolkit/screen_basics.h"
#include "toolkit/tween/tween_component.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float kNextLineHeight = 380;
constexpr float kSoundDelay = 0.3f;
constexpr float kShowSeconds = 2;
constexpr float kLeaveSeconds = 0.3f;
constexpr int kHeartPercent = 35;
constexpr int kMostWinsWithoutHeart = 2;

struct ValentineLuck {
    int valentineHeartCounter = 0;
};

/// The first heart is certain, and so is one after two wins without.
bool EarnValentineHeart() {
    const int hearts = GetValentineDayProgress();
    if (GetValentineDayTimeLeftInSeconds() <= 0 || getMapLevel() < getLastLevel()) return false;
    if (hearts >= m_ValentineDayTotalHeart) return false;
    int& misses = PerRun<ValentineLuck>().valentineHeartCounter;
    if (hearts != 0 && misses != kMostWinsWithoutHeart && M_Functions::RandomInt(100) >= kHeartPercent) {
        ++misses;
        return false;
    }
    misses = 0;
    SetValentineDayProgress(hearts + 1);
    State().m_bGotValentineDayHeart = true;
    State().m_bIsAutoOpenValentineUI = true;
    return true;
}

void AddLadder(ProgressRows& rows) {
    if (GetIsInActivity() && GetActivityLevel() >= 1) return rows.AddSoloEvent();
    if (!EventProgress::StreakRaisedFrom() || !IsNewLevel()) return;
    if (EventProgress::StreakEvent() == ActivityEnergyName::OneWin)
        return rows.Add("streak", LanguageText::Month_OneWin);
    rows.Add("trophy", LanguageText::Month_TotalWin);
}

ProgressRows Gains() {
    ProgressRows rows;
    AddLadder(rows);
    if (const int stars = GoldenPigGain(); stars > 0) {
        const Vals& vals = Vals::Inst();
        rows.Add("pig",
                 fmt::format("{}/{}", GetGoldenPigCoinNum() + stars * vals.coinNumPerStar, vals.goldenPigTotalAmount));
    }
    rows.AddCount("sweet", EventProgress::DeliciousCandy());
    rows.AddCount("watering", EventProgress::Watering());
    rows.AddCount("fertilizer", EventProgress::Fertilizer());
    if (EventProgress::EarnsLuckyEgg(getMapLevel())) rows.Add("lucky_egg", LanguageText::Month_LuckEggs);
    rows.AddCount("candy_boom", EventProgress::CandyBoom());
    if (EarnValentineHeart()) rows.Add("valentine", "SweetHeart");
    return rows;
}

}  // namespace

bool Victory_Level::IsShow(Callback action) {
    RefreshTasks();
    const ProgressRows rows = Gains();
    if (rows.empty()) return false;
    const auto panel = Instantiate(Template("LevelRes/Screens/Victory_Level"))->Get<Victory_Level>();
    panel->_bgRect->sizeDelta.y += kNextLineHeight * (rows.lines() - 1);
    rows.LayOut(panel->loseItemsGo);
    panel->StartRoutine(panel->Show(std::move(action)));
    return true;
}

void Victory_Level::Bind(Binder& bind) {
    bind.Field("_out", _out);
    bind.Field("_bgRect", _bgRect);
    bind.Field("loseItemsGo", loseItemsGo);
}

Routine Victory_Level::Show(Callback action) {
    co_await Seconds(kSoundDelay);
    LevelSounds::PlayAudio(M_AudioName::VictoryCollectionsShow);
    co_await Seconds(kShowSeconds - kSoundDelay);
    for (const Ref<TweenComponent> tween : _out) tween->replay();
    co_await Seconds(kLeaveSeconds);
    Destroy(object());
    action();
}

REGISTER_COMPONENT(Victory_Level);

}  // namespace quintaro
