/*
 * Runs the Double Sweet popup in one of two states, chosen by the time left: progress while it is
 * above zero, the prize once it is not. Opening starts the countdown, sets the state's objects and
 * plays its animation; if time runs out while the popup is open, the same two updates run again to
 * swap states. A claim goes to the map's pack, whose callback finds the popup and finishes the
 * event. The countdown, the close button and a finished claim all leave through `ClosePopupBase`,
 * which lets the map's arrival go on.
 */
#include "events/kinds/double_sweet/double_sweet_popup.h"
#include "events/kinds/event_kind.h"

#include <fmt/format.h>

#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/util/formatting.h"
#include "core/util/time_locks.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/motion/skeleton.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/map/reward_pack.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityDoubleSweet);

namespace {

using namespace M_GameData;

constexpr float kAnimationDelay = 0.1f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kClaimLockSeconds = 2;
// Caps the launches shown, so 150 count as 100. A last tier set above this would not light its
// circle.
constexpr int kMostCounted = 100;
const Colour kTierReached{1, 1, 1, 1};
const Colour kTierAhead{0, 0, 0, 0.5f};

/// The clip names of the tiers: the first has no number.
std::string Numbered(std::string_view clip, int tier) {
    // Tiers count from 0, so for "RC" tier 0 gives "RC" and tier 2 gives "RC3".
    return tier == 0 ? std::string(clip) : fmt::format("{}{}", clip, tier + 1);
}

}  // namespace

// The three stretches have scales of their own. With tiers at 40, 60 and 100, 20 launches fill
// 0.1, 50 about 0.46 and 80 fill 0.8. The tiers are divisors, so they must be above zero.
float ActivityDoubleSweet::BarFill(int launches) {
    const float counted = static_cast<float>(std::min(launches, kMostCounted));
    const auto [first, second, last] = m_NeedSkillTimes;
    if (counted <= first) return 0.2f * counted / first;
    if (counted > second) return counted / last;
    return 0.55f * counted / second;
}

void ActivityDoubleSweet::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("m_Timer", m_Timer);
    bind.Field("m_PrizeTran", m_PrizeTran);
    bind.Field("m_ProgressRect", m_ProgressRect);
    bind.Field("m_ActivityUI", m_ActivityUI);
    bind.Field("m_RewardUI", m_RewardUI);
    bind.Field("m_ActivityState", m_ActivityState);
    bind.Field("m_RewardState", m_RewardState);
    bind.Field("m_Circles", m_Circles);
    bind.Field("m_boxes", m_boxes);
    bind.Action("close", &ActivityDoubleSweet::CloseButtonClick);
    bind.Action("claim", &ActivityDoubleSweet::ClaimButtonClick);
}

void ActivityDoubleSweet::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::DoubleSweet);
    // An opening after the end needs no ticking; the updates below go straight to the prize state.
    if (GetDoubleSweetLeftTimeInSeconds() > 0) StartRoutine(CountDown());
    UpdateUIInfo();
    UpdateAni();
}

void ActivityDoubleSweet::UpdateUIInfo() {
    if (GetDoubleSweetLeftTimeInSeconds() <= 0) {
        m_ActivityUI->SetActive(false);
        m_RewardUI->SetActive(true);
        return;
    }
    const int launches = DoubleSweetLaunchSkillTime();
    m_PrizeTran->SetActive(launches > 0);
    m_ActivityUI->SetActive(true);
    m_RewardUI->SetActive(false);
    m_ProgressRect->fillAmount = BarFill(launches);
    const int reached = std::min(launches, kMostCounted);
    for (int tier = 0; tier < SizeOf(m_NeedSkillTimes); ++tier) {
        const bool done = reached >= m_NeedSkillTimes[tier];
        m_Circles[tier]->SetActive(done);
        m_boxes[tier]->colour = done ? kTierReached : kTierAhead;
    }
}

void ActivityDoubleSweet::UpdateAni() {
    const int tier = DoubleSweetTier(DoubleSweetLaunchSkillTime());
    // Read and cleared now: a tier change is played once, by the opening that finds it.
    const bool changed = IsDoubleSweetPopupReadyShow();
    SetIsDoubleSweetPopupReadyShow(false);
    if (GetDoubleSweetLeftTimeInSeconds() <= 0) {
        m_ActivityState->object()->SetActive(false);
        m_RewardState->object()->SetActive(true);
        if (tier < 0) return;
        delayCall(this, kAnimationDelay, [this, tier] {
            m_RewardState->SetSkin(fmt::format("liwu_{}", tier + 1));
            m_RewardState->Play(Numbered("RC", tier));
            m_RewardState->Queue(Numbered("XH", tier), true);
        });
        return;
    }
    m_ActivityState->object()->SetActive(true);
    m_RewardState->object()->SetActive(false);
    // With no tier reached nothing plays: a tier of -1 would ask for a clip named "0_DJ".
    if (tier < 0) return;
    // `changed` is captured because the saved flag is already cleared when this runs. A change to
    // tier 1 plays "1-2" and queues "2_DJ"; tier 0 has no step leading to it and goes straight to
    // "1_DJ".
    delayCall(this, kAnimationDelay, [this, tier, changed] {
        const std::string idle = fmt::format("{}_DJ", tier + 1);
        if (changed && tier > 0) {
            m_ActivityState->Play(fmt::format("{}-{}", tier, tier + 1));
            m_ActivityState->Queue(idle, true);
        } else {
            m_ActivityState->Play(idle, true);
        }
    });
}

Routine ActivityDoubleSweet::CountDown() {
    while (true) {
        const int left = GetDoubleSweetLeftTimeInSeconds();
        m_Timer->SetText(M_Functions::GetTimerInHMS(left));
        if (left > 0) {
            co_await Seconds(1);
            continue;
        }
        // Zero already counts as over, as it does in both updates. Below the first tier there is
        // no prize to show, so the popup closes; otherwise the updates run again and now take
        // their prize branch.
        if (DoubleSweetLaunchSkillTime() < m_NeedSkillTimes.front()) {
            ClosePopupBase();
        } else {
            UpdateUIInfo();
            UpdateAni();
        }
        co_return;
    }
}

void ActivityDoubleSweet::ClaimButtonClick() {
    if (closing_ || bClickClaimButton || Common_Expand::isTimeLock("ClaimButtonClick", kClaimLockSeconds)) return;
    const int tier = DoubleSweetTier(DoubleSweetLaunchSkillTime());
    if (tier < 0 || !CanReceiveDoubleSweetReward()) return;
    // Set once the checks have passed, so a refused tap can be tried again. Nothing clears it, so
    // one popup claims at most once.
    bClickClaimButton = true;
    PlayClick();
    GetRewards();
    m_RewardState->Play(Numbered("TC", tier));
}

void ActivityDoubleSweet::GetRewards() {
    claiming_ = true;
    // The callback looks the popup up again instead of capturing `this`, so it does nothing if the
    // popup or its manager is gone by then.
    PopupPackInMap::Open(ActivityName::DoubleSweet, [] {
        if (!ActivityManage::Instance) return;
        if (const Ref<Object> popup = ActivityManage::Instance->PopupOf(ActivityName::DoubleSweet)) {
            popup->Get<ActivityDoubleSweet>()->CallBack();
        }
    });
}

void ActivityDoubleSweet::CallBack() {
    // Must come before the close below, which returns at once while a claim is under way.
    claiming_ = false;
    SetDoubleSweetHaveGetPrize(true);
    if (ActivityManage::Instance)
        ActivityManage::Instance->SetButtonOpen(ButtonTypeOf(ActivityName::DoubleSweet), false);
    FinishActivityOnce(ActivityName::DoubleSweet);
    ReportActivityComplete(EnumName(ActivityName::DoubleSweet));
    ClosePopupBase();
}

void ActivityDoubleSweet::CloseButtonClick() {
    // The same test as in `ClosePopupBase`, made early so that a refused tap skips the click.
    if (closing_ || claiming_) return;
    PlayClick();
    ClosePopupBase();
}

void ActivityDoubleSweet::ClosePopupBase() {
    if (closing_ || claiming_) return;
    // Set first, so that a tap following the countdown's own close cannot continue the arrival
    // twice.
    closing_ = true;
    ActivityPopupBase::ClosePopupBase();
    tween::Fade(m_ActivityState, 0, kFadeSeconds);
    tween::Fade(m_RewardState, 0, kFadeSeconds);
    EventArrival::Continue(ArrivalStep::OnDoubleSweetShowEnd);
}

}  // namespace quintaro
