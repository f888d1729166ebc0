// The offer buttons of the top bar: the novice or the weekly pack, the summer skin sale and the special offer. Each
// shows while its offer may, counts its time down and shrinks away when the offer ends or is bought.
#include "core/save/game_data.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "map/top_bar.h"
#include "platform/native/sdk_agent.h"
#include "toolkit/fades.h"
#include "toolkit/screen_basics.h"
#include "toolkit/time_left.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float kTapLockSeconds = 1;
constexpr float kDisappearSeconds = 0.5f;
constexpr float kDisappearScale = 0.5f;
const Vec3 kTipOver{-1, 0, 0};

/// A button that shows again after it has shrunk away stands whole.
void ShowWhole(Ref<Object> button, bool shown) {
    // An active button keeps its present look, since it may be in the middle of shrinking; only a
    // hidden one is reset before it is shown.
    if (shown && !button->activeSelf()) {
        button->SetScale(1);
        button->SetRotation({});
        // A fade of zero seconds sets full opacity at once and undoes the fade to 0 that Disappear
        // left behind.
        MyGlidexAdd::FadeTo(button, 1, 0);
    }
    button->SetActive(shown);
}

}  // namespace

void HeadInMap::SetUpOfferButtons() {
    if (CanShowNoviceActivity()) {
        weeklyButton->SetActive(false);
        UpdateNoiceBtnState(true);
    } else {
        // This must come before the next call: UpdateWeeklyBtnState shows its button only while
        // the novice one is inactive.
        noviceButton->SetActive(false);
        UpdateWeeklyBtnState(true);
    }
    const bool sale = CanShowSkinSale_Summer();
    skinButtonSummer->SetActive(sale);
    if (sale) {
        skinSaleTimer_ = StartRoutine(
            OfferTimer(saleSkinTimeText, GetSkinSaleLeftTimeInSeconds_Summer, &HeadInMap::DisappearSaleSkinBtn));
    }
    MonthlyActivityCalendarBtn->SetActive(false);
    refreshSpecialOffer();
}

// With `timer` false only the visibility is brought up to date; no countdown is started or
// restarted.
void HeadInMap::UpdateNoiceBtnState(bool timer) {
    const bool shown = CanShowNoviceActivity();
    ShowWhole(noviceButton, shown);
    if (shown && timer) {
        // The old countdown goes first, so that repeated calls do not leave two routines writing
        // to one label.
        noviceTimer_.Stop();
        noviceTimer_ =
            StartRoutine(OfferTimer(noviceTimeText, GetNoviceLeftTimeInSeconds, &HeadInMap::DisappearNoviceBtn));
    }
}

void HeadInMap::UpdateWeeklyBtnState(bool timer) {
    // The two packs never stand side by side.
    const bool shown = CanShowWeeklyActivity() && !noviceButton->activeSelf();
    ShowWhole(weeklyButton, shown);
    if (shown && timer) {
        weeklyTimer_.Stop();
        weeklyTimer_ =
            StartRoutine(OfferTimer(weeklyTimeText, GetWeeklyLeftTimeInSeconds, &HeadInMap::DisappearWeeklyBtn));
    }
}

// Waits until the countdown is over, then calls the given Disappear method without delay. That
// call stays last, because the method stops the very timer that holds this routine.
Routine HeadInMap::OfferTimer(Ref<Text> label, int (*secondsLeft)(), void (HeadInMap::*disappear)(float)) {
    co_await ShowTimeLeft(label, secondsLeft);
    (this->*disappear)(0);
}

void HeadInMap::DisappearNoviceBtn(float delay) {
    // Stopped at once and not after `delay`, so that a countdown running out meanwhile cannot
    // begin a second disappearance.
    noviceTimer_.Stop();
    Disappear(noviceButton, delay, [this] { UpdateNoiceBtnState(false); });
}

void HeadInMap::DisappearWeeklyBtn(float delay) {
    weeklyTimer_.Stop();
    Disappear(weeklyButton, delay, [this] { UpdateWeeklyBtnState(false); });
}

void HeadInMap::DisappearSaleSkinBtn(float delay) {
    skinSaleTimer_.Stop();
    Disappear(skinButtonSummer, delay, [this] { skinButtonSummer->SetActive(false); });
}

// Whether the button is active is asked only after the delay. `then` runs in both cases: at once
// for a hidden button, otherwise when the shrinking ends.
void HeadInMap::Disappear(Ref<Object> button, float delay, Callback then) {
    delayCall(this, delay, [this, button, then] {
        if (!button->activeSelf()) return then();
        // Ends tweens still running on the button, which would work against the three below.
        tween::Kill(button);
        MyGlidexAdd::FadeTo(button, 0, kDisappearSeconds, Ease::InCirc);
        tween::Turn(button, kTipOver, kDisappearSeconds);
        // Fade, turn and scale share one duration, and only the scale reports the end. If the
        // others lasted longer, `then` would run before they finished.
        tween::Scale(button, kDisappearScale, kDisappearSeconds).OnComplete(this, then);
    });
}

void HeadInMap::ClickNoviceButton() {
    // Every call that gets past this line opens another canvas, so a quick double tap has to end
    // here.
    if (Common_Expand::isTimeLock("NoviceClick", kTapLockSeconds)) return;
    PlayClick();
    Instantiate(NoviceCanvas);
}

void HeadInMap::ClickWeeklyButton() {
    if (Common_Expand::isTimeLock("WeeklyClick", kTapLockSeconds)) return;
    PlayClick();
    Instantiate(WeeklyCanvas);
}

void HeadInMap::ClickSkinSaleSummerButton() {
    if (Common_Expand::isTimeLock("ClickSkinSaleSummerButton", kTapLockSeconds)) return;
    PlayClick();
    Instantiate(SkinSaleSummerCanvas);
}

void HeadInMap::refreshSpecialOffer() {
    SpecialOfferButton->SetActive(rwHasCheapOffer());
}

void HeadInMap::ClickSpecialOfferButton() {
    Instantiate(m_SpecialOffer);
}

void HeadInMap::ClickSkinSystemEntranceButton() {
    if (Common_Expand::isTimeLock("SkinSystemClick", kTapLockSeconds)) return;
    PlayClick();
    // Names and values pair up by position: "location" gets the entry that was tapped, "level_id"
    // the last level as text.
    LF_SDKAgent::Instance().FirebaseEvent("special_click", {"location", "level_id"},
                                          {"mode_couture_click", std::to_string(getLastLevel())});
    Instantiate(SkinSystem);
}

void HeadInMap::ClickMonthlyActivityCalendarBtn() {
    if (Common_Expand::isTimeLock("MonthlyActivityCalendar", kTapLockSeconds)) return;
    PlayClick();
    LF_SDKAgent::Instance().FirebaseEvent("special_click", {"location", "level_id"},
                                          {"mode_events_click ", std::to_string(getLastLevel())});
    RemoveMonthlyEffect();
    Instantiate(MonthlyActivityCalendar);
}

void HeadInMap::CheckShowMonthlyActivityEffect() {
    constexpr float kEffectDelaySeconds = 0.5f;
    // The counter may be unset, which counts as no events.
    const auto& counter = PerRun<MonthlyEventsInTime>().count;
    const int events = counter ? counter() : 0;
    if (m_kMonthlyEffect || !IsMonthlyActivityPrizeDue(events)) return;
    delayCall(this, kEffectDelaySeconds, [this] {
        // Asked again because two calls within the half second both pass the first test; the
        // second would otherwise overwrite the first effect's handle.
        if (m_kMonthlyEffect) return;
        m_kMonthlyEffect = PoolMaster::LeaseOf(
            PoolMaster::SpawnItem(PoolType::FX_jiemian_loop, MonthlyActivityCalendarBtn->position()));
    });
}

void HeadInMap::RemoveMonthlyEffect() {
    // The exchange empties the field, so a second call does nothing and a later check may spawn
    // the effect anew.
    if (m_kMonthlyEffect) PoolMaster::DespawnItem(std::exchange(m_kMonthlyEffect, {}));
}

}  // namespace quintaro
