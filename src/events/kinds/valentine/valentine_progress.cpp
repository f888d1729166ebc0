#include "core/save/game_data.h"
#include "core/util/chance.h"
#include "engine/base/per_run.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/activity_manage.h"
#include "map/arrival_chain.h"

// The valentine week on the level's signals: a won furthest level may earn a heart, which flies to its button.
namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kHeartPercent = 35;
constexpr int kMostWinsWithoutHeart = 2;

struct ValentineLuck {
    int valentineHeartCounter = 0;
};

/// The first heart is certain, and so is one after two wins without. The panel of gains asks before the win is
/// recorded, so this is where the heart is decided.
void GainLines(std::vector<EventLine>& lines) {
    const int hearts = GetValentineDayProgress();
    if (GetValentineDayTimeLeftInSeconds() <= 0 || getMapLevel() < getLastLevel()) return;
    if (hearts >= m_ValentineDayTotalHeart) return;
    int& misses = PerRun<ValentineLuck>().valentineHeartCounter;
    if (hearts != 0 && misses != kMostWinsWithoutHeart && M_Functions::RandomInt(100) >= kHeartPercent) {
        ++misses;
        return;
    }
    misses = 0;
    // Counted as the win is recorded: a game ended while the panel shows has not won the level, which then gives its
    // heart when it is won.
    State().m_bGotValentineDayHeart = true;
    lines.push_back({"valentine", "SweetHeart"});
}

/// The heart is counted with the win, and its popup is saved as due, so that a game ended before the map still shows
/// it on the next arrival.
void OnWon(LevelWin&) {
    if (!std::exchange(State().m_bGotValentineDayHeart, false) || GetValentineDayTimeLeftInSeconds() <= 0) return;
    SetValentineDayProgress(GetValentineDayProgress() + 1);
    SetIsValentineDayPopupReadyShow(true);
    EventFlights::QueueStep(FlyTarget::Of(ActivityName::ValentineDay), GetValentineDayProgress(), true);
}

/// After the novice and weekly offers on arriving at the map: when a won level gave a heart that it has not shown.
ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    if (!IsValentineDayPopupReadyShow() || !ActivityManage::Instance) return ArrivalOutcome::PassOn();
    ActivityManage::Instance->OpenKindPopup(ActivityName::ValentineDay, false);
    if (!ActivityManage::Instance->PopupOf(ActivityName::ValentineDay)) {
        SetIsValentineDayPopupReadyShow(false);
        return ArrivalOutcome::PassOn();
    }
    return ArrivalOutcome::Opened();
}

void ShowThePopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::NoviceOrWeeklyShowEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

constexpr EventKind::MapButton kButton{.lockName = "ActivityValentineDayButtonClick",
                                       .countdown = EventKind::Seconds<M_GameData::GetValentineDayTimeLeftInSeconds>,
                                       .ended = EventKind::Over<M_GameData::GetValentineDayTimeLeftInSeconds>,
                                       .hidesOnlyAtTheEnd = true};

/// Valentine's week does not count among the events that the draw tops up.
EventKind::Running Refresh() {
    return {M_GameData::GetValentineDayTimeLeftInSeconds() > 0, false};
}

}  // namespace

REGISTER_EVENT_KIND(ValentineDay, {.popup = "LevelRes/Events/ValentinePopup",
                                   .icon = "ui/events/valentine",
                                   .refresh = Refresh,
                                   .windowLeft = M_GameData::GetValentineDayTimeLeftInSeconds,
                                   .button = &kButton,
                                   .flight = "ValentineDay",
                                   .flightIsSpecial = true,
                                   .onWon = OnWon,
                                   .gainLines = GainLines});

}  // namespace quintaro
