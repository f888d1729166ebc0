#include "map/arrival_chain.h"

#include "core/save/daily_rewards.h"
#include "core/save/progress.h"
#include "core/save/side_events.h"
#include "core/save/vip.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "core/util/time_locks.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "map/level_reveal.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "screens/rating_popups.h"

namespace quintaro {
namespace {

constexpr float kClickLockSeconds = 3.5f;
constexpr auto kLastStep = ArrivalStep::OnMonthlyActivityCalendarShowEnd;
constexpr std::size_t kStepCount = static_cast<std::size_t>(kLastStep) + 1;

/// A step's row in the chain: what it shows, and whether it first waits as long as it was asked to.
struct Row {
    ArrivalShow show;
    bool waitsFirst = false;
};
using Rows = std::array<Row, kStepCount>;

Rows& RowsOfThisRun() {
    return PerRun<Rows>();
}

const Row& RowOf(ArrivalStep step) {
    return RowsOfThisRun().at(static_cast<std::size_t>(step));
}

ArrivalStep After(ArrivalStep step) {
    return static_cast<ArrivalStep>(static_cast<int>(step) + 1);
}

/// The order of the canvases of popups, and of all that covers them.
constexpr int kPopupOrder = 600;

std::vector<Ref<Object>> OpenPopups() {
    std::vector<Ref<Object>> open;
    for (const Ref<Object> root : RootObjects()) {
        if (root->active() && !root->doomed() && root->order() >= kPopupOrder) open.push_back(root);
    }
    return open;
}

bool OpenedSince(const std::vector<Ref<Object>>& before) {
    return std::ranges::any_of(OpenPopups(), [&before](Ref<Object> popup) { return !Contains(before, popup); });
}

bool IsClickTimeLocked() {
    return Common_Expand::isTimeLock("maps_click_lock", kClickLockSeconds);
}

/// The rating prompt, once the daily bonus has had time to fly its rewards home.
ArrivalOutcome OfferRating(const ArrivalCall&, ArrivalNext next) {
    constexpr float kWithoutPrompt = 1;
    if (!M_GameData::GetIsReadyToShowFabulous()) return ArrivalOutcome::PassOn(kWithoutPrompt);
    PopupManager_Fabulous::Open([next] { next({}); });
    return ArrivalOutcome::Opened();
}

void ShowRatingPromptOnArrival() {
    RowsOfThisRun()[static_cast<std::size_t>(ArrivalStep::DailyBonusClose)] = {OfferRating, true};
}
REGISTER_STARTUP(ShowRatingPromptOnArrival);

}  // namespace

void ArrivalChain::SetShow(ArrivalStep step, ArrivalShow show) {
    RowsOfThisRun().at(static_cast<std::size_t>(step)).show = std::move(show);
}

bool ArrivalChain::HasShow(ArrivalStep step) {
    return static_cast<bool>(RowOf(step).show);
}

ArrivalNext ArrivalChain::ContinuationAt(ArrivalStep step) {
    return [step](ArrivalCall call) {
        if (MapsManager::_inst) MapsManager::_inst->arrival.ContinueAt(step, call);
    };
}

void ArrivalChain::Begin() {
    openAtStep_ = OpenPopups();
    m_popup_ui_show_end = false;
    m_HaveUIShow = false;
    ContinueAt(ArrivalStep::ShowFirstDialogEnd);
    IsClickTimeLocked();
}

void ArrivalChain::ContinueAt(ArrivalStep step, ArrivalCall call) {
    if (RowOf(step).waitsFirst && call.delay > 0) {
        delayCall(this, call.delay, [this, step, call] { RunFrom(step, {.delay = 0, .isOpen = call.isOpen}); });
        return;
    }
    RunFrom(step, call);
}

Routine ArrivalChain::RunWhenClear(ArrivalStep step, ArrivalCall call) {
    while (OpenedSince(openAtStep_)) co_await NextFrame();
    RunFrom(step, call);
}

void ArrivalChain::RunFrom(ArrivalStep step, ArrivalCall call) {
    // Between its steps the chain waits and the map takes taps: a popup that the player opened meanwhile is not
    // covered by the chain's next one, which waits until it has gone.
    if (OpenedSince(openAtStep_)) {
        StartRoutine(RunWhenClear(step, call));
        return;
    }
    while (step != kLastStep) {
        const ArrivalShow& show = RowOf(step).show;
        const ArrivalStep following = After(step);
        const ArrivalNext next = [chain = Ref<ArrivalChain>(this), following](ArrivalCall called) {
            if (chain) chain->ContinueAt(following, called);
        };
        const ArrivalOutcome outcome = show ? show(call, next) : ArrivalOutcome::PassOn();
        switch (outcome.kind) {
            case ArrivalOutcome::Kind::Opened:
                m_HaveUIShow = m_HaveUIShow || outcome.counts;
                openAtStep_ = OpenPopups();
                return;
            case ArrivalOutcome::Kind::Stop: return;
            case ArrivalOutcome::Kind::Jump:
                // Only forward, so that a chain always comes to its end.
                step = outcome.jump > following ? outcome.jump : following;
                break;
            case ArrivalOutcome::Kind::PassOn: step = following; break;
        }
        call = {.delay = outcome.delay, .isOpen = call.isOpen};
        if (RowOf(step).waitsFirst && call.delay > 0) return ContinueAt(step, call);
    }
    End(call.isOpen);
}

void ArrivalChain::End(bool isOpen) {
    if (HeadInMap::Instance) HeadInMap::Instance->CheckShowMonthlyActivityEffect();
    if (std::exchange(M_Functions::State().m_bShowJokerActivity, false)) M_GameData::RefreshJoker();
    if (M_GameData::getIsOpenNewLevel()) {
        m_HaveUIShow = true;
        owner().reveal.OpenNextLevel();
    } else if (isOpen) {
        m_HaveUIShow = true;
        owner().OpenNextLevelPopup(M_GameData::getLastLevel());
    }
    EndClickLock();
    OfferVipOfTheDay();
}

// Once a day, on an arrival that showed nothing else, a player who is no VIP is offered the membership.
void ArrivalChain::OfferVipOfTheDay() {
    constexpr float kVipOfferSeconds = 0.7f;
    const int today = M_Functions::GetTodaysDate();
    if (M_GameData::getLastLevel() <= Vals::Inst()._VIPStartLevel || m_HaveUIShow || M_GameData::IsVIPPlayer() ||
        M_GameData::ShowVipTimeInDay() == today)
        return;
    // Marked now, so that a chain run again meanwhile does not offer it twice.
    M_GameData::SetShowVipTimeInDay(today);
    delayCall(this, kVipOfferSeconds, [] {
        if (HeadInMap::Instance) HeadInMap::Instance->ClickSpecialOfferButton();
    });
}

bool ArrivalChain::IsClickLockedByPopupShow() {
    if (!m_popup_ui_show_end && IsClickTimeLocked()) return true;
    EndClickLock();
    return false;
}

}  // namespace quintaro
