/*
 * Keeps a solo ladder's popup in step with the event's clock and closes it when time runs out.
 * StartSoloPopup starts a countdown each second and a check on regaining focus; both end in
 * ClosePopup, which subclasses hold off through IsBusy.
 */
#include "events/kinds/solo/solo_popup.h"

#include "core/save/game_data.h"
#include "core/util/formatting.h"
#include "engine/engine.h"
#include "engine/scene/app.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "events/popups/reward_tips.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

namespace {

using namespace M_GameData;

constexpr float kTick = 1;

}  // namespace

void SoloLadderPopup::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("countDown", countDown);
    bind.Field("m_CommonPrizeUI", m_CommonPrizeUI);
    bind.Action("close", &SoloLadderPopup::CloseButtonClick);
}

void SoloLadderPopup::StartSoloPopup() {
    App::OnFocus().Connect(this, [this](bool focused) { OnFocus(focused); });
    StartRoutine(CountDown());
}

// An unclaimed prize keeps the popup open past the end time, as do a running claim and a busy
// board.
bool SoloLadderPopup::EndedWithNothingWaiting() const {
    return GetActivityCountdown() <= 0 && !GetActivityTakePrize() && !claiming_ && !IsBusy();
}

Routine SoloLadderPopup::CountDown() {
    while (true) {
        countDown->SetText(M_Functions::GetTimerInHMS(GetActivityCountdown()));
        if (EndedWithNothingWaiting()) {
            MapVisit().isRefresh = true;
            ClosePopup();
        }
        co_await Seconds(kTick);
    }
}

void SoloLadderPopup::OnFocus(bool focused) {
    if (!focused) return;
    // Brings the text up to date at once instead of at the next tick.
    countDown->SetText(M_Functions::GetTimerInHMS(GetActivityCountdown()));
    CheatingInTesting();
    if (GetActivityIsEnd()) {
        ClosePopup();
        ActivityManage::CloseActivity();
    } else if (EndedWithNothingWaiting()) {
        MapVisit().isRefresh = true;
        ClosePopup();
    }
}

void SoloLadderPopup::CloseButtonClick() {
    PlayClick();
    ClosePopup();
}

void SoloLadderPopup::ClosePopup() {
    // Once isEnd is set, a second call cannot continue the arrival chain again.
    if (isEnd || claiming_ || IsBusy()) return;
    ClosePopupBase();
    // The flag is read and cleared in one go, so one request refreshes the events once, before the
    // arrival chain moves on.
    if (std::exchange(MapVisit().isRefresh, false)) EventDraw::RefreshAllActivityNew();
    EventArrival::Continue(ArrivalStep::ActivityPopupShowEnd);
}

void SoloLadderPopup::ClosePopupBase() {
    isEnd = true;
    ActivityPopupBase::ClosePopupBase();
}

void SoloLadderPopup::OpenRewardTips(ActivityName kind, int step, Ref<Object> anchor, float rise) const {
    Popup_RewardTips::Open(m_CommonPrizeUI, Activity_Config::Inst().GetRewards(kind, step), anchor->position(), rise);
}

}  // namespace quintaro
