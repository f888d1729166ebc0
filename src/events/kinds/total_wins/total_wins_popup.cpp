/*
 * Shows the saved win count on a board, walks the head from the count last shown to the present
 * one, and offers the box that count reaches. InitPopupBase copies both saved counts into the
 * popup and brings the saved earlier count up to date, so a step is walked once. MoveRoutine then
 * moves the head and, with a prize waiting, starts a claim through the map's gift box, which ends
 * in CallBack. The free functions after the class tie the event to its kind record: they fill and
 * grant the pack, reset and report completion, and draw the bar on the streak button.
 */
#include "events/kinds/total_wins/total_wins_popup.h"

#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/save/lives.h"
#include "core/save/signals.h"
#include "core/save/win_streak.h"
#include "core/text/language_manager.h"
#include "core/util/analytics_names.h"
#include "core/util/formatting.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/engine.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "events/map/reward_box.h"
#include "events/map/special_button.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityEnergyTotalWin);

namespace {

using namespace M_GameData;

// Both counts are clamped to this, and the head's places are indexed by count from 0, so _moveGos
// needs 21 entries.
constexpr int kMostWins = 20;
constexpr float kLead = 1, kHeadSeconds = 0.5f, kHeartSeconds = 0.5f;
/// How far above the head the heart of an opening box is drawn.
constexpr int kHeartAboveHead = 2;
constexpr float kHeartShowScale = 0.7f, kHeartShowSeconds = 1;

}  // namespace

// FillPack takes its step from the same function, so the box drawn as reached and the box in the
// pack follow one rule.
int ActivityEnergyTotalWin::ReturnLv(int wins) {
    return TotalWinRewardStep(wins);
}

void ActivityEnergyTotalWin::Bind(Binder& bind) {
    EnergyPopup::Bind(bind);
    bind.Field("_gridGos", _gridGos);
    bind.Field("_moveGos", _moveGos);
    bind.Field("_rewardGos", _rewardGos);
    bind.Field("_heartGos", _heartGos);
    bind.Field("moveHeartGos", moveHeartGos);
    bind.Field("_moveLineHeadGos", _moveLineHeadGos);
    bind.Field("_lineHeadGo", _lineHeadGo);
    bind.Field("_headGo", _headGo);
    bind.Field("heartGo", heartGo);
    bind.Field("AddHeart_Image", AddHeart_Image);
    bind.Field("LifeUnlimitedImage", LifeUnlimitedImage);
    bind.Field("m_heart", m_heart);
    bind.Field("m_Timer", m_Timer);
}

void ActivityEnergyTotalWin::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::TotalWin);
    heartGo->SetActive(false);
    // The arrival check opens the popup while this flag is set; clearing it keeps the next arrival
    // from opening for the event's start again.
    SetIsFirstIntoActivityEnergy(false);
    TakeReturnFromLevel();
    JoinEvent();
    SetActivityWin(false);
    UpdateHeadFrameImage();
    InitHeadImg();
    StartRoutine(CountDown());

    // A saved count outside 0 to 20 would make the at() calls on _moveGos throw.
    _befLv = std::clamp(GetActivityEnergyTotalWinBefLv(), 0, kMostWins);
    _curLv = std::clamp(GetActivityEnergyTotalWinCurLv(), 0, kMostWins);
    // The saved earlier count catches up before the head has moved, so a popup reopened after an
    // interrupted walk finds equal counts and does not repeat it. It must follow the read into
    // _befLv, which still holds the start of this walk.
    SetActivityEnergyTotalWinBefLv(_curLv);
    _headGo->SetPosition(_moveGos.at(_befLv)->position());
    // The marker's places start at a count of 1, so 3 wins use entry 2 and 0 wins hide the marker.
    const bool marked = _curLv > 0 && _curLv <= SizeOf(_moveLineHeadGos);
    _lineHeadGo->SetActive(marked);
    if (marked) {
        const Ref<Object> place = _moveLineHeadGos[_curLv - 1];
        _lineHeadGo->SetPosition(place->position());
        _lineHeadGo->SetRotation(place->rotation());
    }
    // Cells are lit for the present count at once: 5 wins light cells 0 to 4.
    for (int cell = 0; cell < SizeOf(_gridGos); ++cell) Cell(cell)->child(0)->SetActive(cell < _curLv);
    // Boxes are drawn for the earlier count. Going from 7 to 8 wins, the second box stays closed
    // until MoveRoutine redraws it after the head has arrived.
    RedrawBoxes(_befLv);
    // A box reached before a quit is offered again.
    if (_befLv == _curLv && !(GetActivityEnergyTakePrize() && ReturnLv(_curLv) >= 0)) return;
    // MoveRoutine undoes these three lines at its end, so a new early exit there would leave the
    // popup without its buttons.
    canPlay = false;
    playButton->SetActive(false);
    closeButton->SetActive(false);
    StartRoutine(MoveRoutine(true));
}

// With 8 wins the step is 1: boxes 0 and 1 show child 1 and lose their hearts, while box 2 shows
// child 0 and keeps its heart. Below 2 wins the step is -1, less than any index, so every box is
// closed.
void ActivityEnergyTotalWin::RedrawBoxes(int wins) {
    const int reached = ReturnLv(wins);
    for (int box = 0; box < SizeOf(_rewardGos); ++box) {
        _rewardGos[box]->child(0)->SetActive(reached < box);
        _rewardGos[box]->child(1)->SetActive(reached >= box);
        _heartGos.at(box)->SetScale(reached < box ? 1.0f : 0.0f);
    }
}

Routine ActivityEnergyTotalWin::MoveRoutine(bool wait) {
    // Swells started by ShowHeartAni are stopped first, since they would drive the scale of the
    // same hearts that the claim shrinks.
    for (const Ref<Tweener>& tw : tws) {
        if (tw) tw->Kill();
    }
    tws.clear();
    StopShine();
    if (wait) co_await Seconds(kLead);
    const int reached = ReturnLv(_curLv);
    tween::Move(_headGo, _moveGos.at(_curLv)->position(), kHeadSeconds);
    co_await Seconds(kHeadSeconds);
    if (reached >= 0 && GetActivityEnergyTakePrize()) {
        // Set before the wait for the heart, so that Holding() already reports the claim during
        // that half second.
        claiming_ = true;
        RedrawBoxes(_curLv);
        // The heart leaves its box for the popup, above the head, as it goes.
        const Ref<Object> heart = moveHeartGos.at(reached);
        heart->SetParent(m_Scaler);
        heart->SetOrder(_headGo->order() + kHeartAboveHead);
        heart->SetScale(1);
        tween::Scale(heart, 0.0f, kHeartSeconds);
        co_await Seconds(kHeartSeconds);
        heart->SetActive(false);
        if (EventRewardBox::Instance) {
            // The callback looks the popup up again instead of capturing this, because the popup
            // may be gone when the pack is done.
            EventRewardBox::Instance->OpenRewards(ActivityName::TotalWin, 1, [] {
                if (!ActivityManage::Instance) return;
                if (const Ref<Object> popup = ActivityManage::Instance->PopupOf(ActivityName::TotalWin)) {
                    popup->Get<ActivityEnergyTotalWin>()->CallBack();
                }
            });
        }
    }
    // The routine does not wait for CallBack, so the buttons may return while claiming_ is still
    // set.
    canPlay = true;
    playButton->SetActive(true);
    closeButton->SetActive(true);
}

void ActivityEnergyTotalWin::InitEffectState(int wins, float wait) {
    StartRoutine(ShowEffect(wins, wait));
}

Routine ActivityEnergyTotalWin::ShowEffect(int wins, float wait) {
    co_await Seconds(wait);
    // These counts repeat the thresholds behind ReturnLv and have to change with them. The match
    // is exact: 8 plays effect 1, 9 plays none.
    constexpr int kBoxWins[] = {2, 8, kMostWins};
    for (int box = 0; box < SizeOf(kBoxWins); ++box) {
        if (wins == kBoxWins[box]) PlayEffect(box);
    }
}

void ActivityEnergyTotalWin::ShowHeartAni(int index) {
    if (index < 0 || index >= SizeOf(moveHeartGos)) return;
    const Ref<Object> heart = moveHeartGos[index];
    // Kept in tws so that MoveRoutine can kill the swell.
    tws.push_back(&tween::Scale(heart, kHeartShowScale, kHeartShowSeconds));
    LightPicture(heart->Get<Image>());
}

void ActivityEnergyTotalWin::MoveClick() {
    const int wins = GetActivityEnergyTotalWinCurLv();
    if (wins >= kMostWins) {
        SetActivityEnergyTotalWinBefLv(0);
        SetActivityEnergyTotalWinCurLv(0);
        return;
    }
    // From 7 this saves 7 and 8, which the next opening shows as a walk of one step. The wrap from
    // 20 saves 0 twice, so there is no walk.
    SetActivityEnergyTotalWinBefLv(wins);
    SetActivityEnergyTotalWinCurLv(wins + 1);
}

void ActivityEnergyTotalWin::BackClick() {
    const int wins = GetActivityEnergyTotalWinCurLv();
    const int back = wins <= 0 ? kMostWins : wins - 1;
    SetActivityEnergyTotalWinBefLv(back);
    SetActivityEnergyTotalWinCurLv(back);
}

void ActivityEnergyTotalWin::CallBack() {
    // Cleared before the ClosePopup below, because Holding() reports a claim for as long as this
    // is set.
    claiming_ = false;
    const int reached = ReturnLv(_curLv);
    PerRun<TopBarRequests>().checkTime();
    if (reached < 0) return;
    // The pack has cleared the prize as it granted it, so the claim is reported here.
    const std::vector<ActivityReward> rewards = Activity_Config::Inst().GetRewards(ActivityName::TotalWin, reached);
    // A step without rewards logs 0, as front() must not be called on an empty vector.
    Log::Info("累计过关获得奖励时间:{}", rewards.empty() ? 0 : rewards.front().number * 60);
    Signals().designEvent(fmt::format("{}TotalWin:RewardLevel{}", M_Functions::Event_Count_Activity, reached));
    // The grant has completed the event at the last box; what is left is to take its button and popup away.
    if (reached != 2 || !GetActivityEnergyTotalWinComplete()) return;
    if (ActivityManage::Instance) ActivityManage::Instance->ChangeActivityEnergyButtonState(false);
    ClosePopup();
}

void ActivityEnergyTotalWin::Update() {
    if (!isTimerStart) return;
    // m_time starts at 0 with the timer running, so the first frame that takes time already
    // refreshes the display.
    m_time -= Time::Delta();
    if (m_time < 0) {
        // RefreshLives leaves m_time alone when the lives are full, so it gets a valid length
        // beforehand.
        m_time = kLifeRefillSeconds;
        RefreshLives();
    }
    // Tested again because RefreshLives may just have stopped the timer, and the text for full
    // lives must not be overwritten. In units 1 and 2 the text stays as RefreshLives wrote it
    // until m_time runs out.
    if (isTimerStart && TimeUnit == 0) {
        const int seconds = static_cast<int>(m_time);
        m_Timer->SetText(fmt::format("{}:{}", seconds / 60, seconds % 60));
    }
}

void ActivityEnergyTotalWin::RefreshLives() {
    if (const std::optional<std::string> unlimited = GetLifeUnlimitedTime()) {
        m_heart->object()->SetActive(false);
        LifeUnlimitedImage->SetActive(true);
        AddHeart_Image->SetActive(false);
        m_Timer->SetText(*unlimited);
        isTimerStart = true;
        const int left = GetLifeUnlimitedTimeLeft();
        constexpr int kHour = 3600, kDay = 86400;
        if (left < kHour) {
            m_time = static_cast<float>(left);
            TimeUnit = 0;
        } else if (left < kDay) {
            // Only the rest of the current minute is counted, since the text need not change
            // sooner: 3725 seconds left give 5.
            m_time = static_cast<float>(left % 60);
            TimeUnit = 1;
        } else {
            // Here the rest of the current hour is counted: 100000 seconds left give 2800.
            m_time = static_cast<float>(left % kHour);
            TimeUnit = 2;
        }
        return;
    }
    m_heart->object()->SetActive(true);
    LifeUnlimitedImage->SetActive(false);
    // Runs before getHeart() and getTimer() are read, so the display shows the state it leaves.
    UpdateHeart();
    const bool full = getHeart() >= GetHeartUpperLimitCount();
    // With full lives Update returns at once, and the display stays as it is until RefreshLives is
    // called from elsewhere.
    isTimerStart = !full;
    AddHeart_Image->SetActive(!full);
    if (full) {
        m_Timer->SetText(LanguageManager::GetGameText(LanguageText::Full));
    } else {
        m_time = static_cast<float>(getTimer());
        // A unit of 1 or 2 left over from unlimited lives would keep Update from writing the
        // countdown.
        TimeUnit = 0;
    }
    m_heart->SetNumber(getHeart());
}

void ActivityEnergyTotalWin::ClosePopupBase() {
    isEnd = true;
    PerRun<TopBarRequests>().checkTime();
    StopEffect();
    ActivityPopupBase::ClosePopupBase();
}

namespace {

void FillPack(RewardPack& pack) {
    // Reads the saved count, not the popup's copy, so that count must still be the box's when the
    // pack is filled. Below 2 wins the gifts are left untouched.
    const int step = M_GameData::TotalWinRewardStep(M_GameData::GetActivityEnergyTotalWinCurLv());
    if (step >= 0) pack.gifts = Activity_Config::Inst().GetRewards(ActivityName::TotalWin, step);
}

void GrantPack(const RewardPack&) {
    // The pack passed in is not used, so a change to its gifts does not reach the grant this way.
    M_GameData::ClaimTotalWinBox();
}

void Started() {
    // Without this a completed earlier run would make Finished() end the new one at once.
    M_GameData::SetActivityEnergyTotalWinComplete(false);
}

/// Every box taken ends the event before its time.
bool Finished() {
    return M_GameData::GetActivityEnergyTotalWinComplete();
}

/// The bar of the total wins on the win streak's button.
void Progress(Map_SpecialButton& button, int wins) {
    const std::vector<Ref<Object>>& marks = button.progressMarks();
    if (SizeOf(marks) < 2) return;
    // A negative count asks for the saved one.
    if (wins < 0) wins = M_GameData::GetActivityEnergyTotalWinCurLv();
    // The three boxes sit at a fifth, a half and the end of the bar.
    const float fraction = wins <= 1  ? wins * 0.1f
                           : wins < 8 ? 0.2f + (wins - 2) * 0.3f / 6
                                      : 0.5f + (wins - 8) * 0.5f / 12;
    // Each stretch between boxes is linear: 5 wins give 0.2 + 3 * 0.3 / 6 = 0.35, about 72 of 206,
    // and 14 wins give 0.75. The min below keeps counts above 20 inside the bar.
    constexpr float kBarLength = 206, kBarHeight = 36;
    marks[1]->SetActive(true);
    marks[1]->child(1)->child(0)->SetSize({std::min(fraction, 1.0f) * kBarLength, kBarHeight});
}

constexpr EventKind::Streak kStreak{.savedIndex = static_cast<int>(ActivityEnergyName::TotalWin),
                                    .started = Started,
                                    .finished = Finished,
                                    .progress = Progress};

}  // namespace

REGISTER_EVENT_KIND(TotalWin, {.popup = "LevelRes/Events/TotalWinPopup",
                               .icon = "ui/events/trophy",
                               .calendarName = LanguageText::Month_TotalWin,
                               .drawn = ActivityManage::StartStreakOnDraw,
                               .streak = &kStreak,
                               .fillPack = FillPack,
                               .grantPack = GrantPack});

}  // namespace quintaro
