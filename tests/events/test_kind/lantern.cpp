/*
 * Keeps one daily event's state in three saved keys and hands its rules to the event system as a
 * table of hooks. The draw writes the start day and clears the count and the paid flag, won levels
 * raise the count, and granting the pack sets the flag that ends the run. The popup reads the same
 * keys and pays by way of the map's reward box.
 */
#include "events/test_kind/lantern.h"

#include <fmt/format.h>

#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/event_rules.h"
#include "engine/engine.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/daily_draw.h"
#include "events/map/reward_box.h"

namespace quintaro::Lanterns {

REGISTER_COMPONENT(LanternPopup);

ActivityName Kind() {
    return KindNamed(kName);
}

int SecondsLeft() {
    return M_GameData::SecondsLeftOfDailyEvent(Kind(), keys::StartDay.Get());
}

// A missing row or an empty list of groups gives 0, which any count meets; the claim is then held
// back only by Runs().
int Needed() {
    const ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(Kind());
    return info && !info->rewardGroups.empty() ? info->rewardGroups.front().RewardLevel : 0;
}

namespace {

bool Runs() {
    return SecondsLeft() > 0 && !keys::Paid.Get();
}

void Drawn(const ActivityInfo&, int today) {
    keys::StartDay.Set(today);
    keys::Lit.Set(0);
    keys::Paid.Set(false);
    M_GameData::AnnounceActivity(Kind());
}

int StartDay() {
    return keys::StartDay.Get();
}

// The two flags part once the pack is paid: with time left, the first is then false and the second
// still true.
EventKind::Running Refresh() {
    return {Runs(), SecondsLeft() > 0};
}

/// A won level of the map lights one, which flies onto the button.
void OnWon(LevelWin& win) {
    if (win.isEventLevel || !Runs()) return;
    // The flight gets the count from before this win, so it must be queued ahead of the Add: the
    // first win queues 0 and then saves 1.
    EventFlights::QueueStep(FlightOf(kName), keys::Lit.Get());
    keys::Lit.Add(1);
}

void FillPack(RewardPack& pack) {
    pack.gifts = Activity_Config::Inst().GetRewards(Kind(), 0);
}

void GrantPack(const RewardPack&) {
    // From here Runs() is false even with time left, so later wins light nothing and a second
    // claim is refused.
    keys::Paid.Set(true);
    M_GameData::FinishActivityOnce(Kind());
}

constexpr EventKind::MapButton kButton{.lockName = "LanternButtonClick",
                                       .secondsLeft = SecondsLeft,
                                       .countdown = EventKind::Seconds<SecondsLeft>,
                                       .ended = EventKind::Over<SecondsLeft>};

}  // namespace

REGISTER_EVENT_KIND(Lantern, {.popup = kPopup,
                              .icon = "ui/icons/star",
                              .drawn = Drawn,
                              .drawPlace = EventDraw::WhenDue<StartDay>,
                              .refresh = Refresh,
                              .button = &kButton,
                              .flight = EventKind::kOnItsButton,
                              .fillPack = FillPack,
                              .grantPack = GrantPack,
                              .onWon = OnWon});

void LanternPopup::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("count", count_);
    bind.Field("claim", claim_);
    bind.Action("close", &LanternPopup::Close);
    bind.Action("claim", &LanternPopup::Claim);
}

void LanternPopup::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    count_->SetText(fmt::format("{}/{}", keys::Lit.Get(), Needed()));
    claim_->SetActive(Runs() && keys::Lit.Get() >= Needed());
}

void LanternPopup::Close() {
    if (closing_ || claiming_) return;
    closing_ = true;
    ClosePopupBase();
}

void LanternPopup::Claim() {
    // The conditions are asked again at the tap, since the time can run out after InitPopupBase()
    // showed the button.
    if (closing_ || claiming_ || !Runs() || keys::Lit.Get() < Needed()) return;
    claiming_ = true;
    StartRoutine(Claiming());
}

Routine LanternPopup::Claiming() {
    if (EventRewardBox::Instance) co_await EventRewardBox::Instance->OpenRewards(Kind(), 1, {});
    // Must be cleared before Close(), which returns at once while a claim is under way.
    claiming_ = false;
    Close();
}

}  // namespace quintaro::Lanterns
