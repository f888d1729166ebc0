#include "core/save/game_data.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "map/arrival_chain.h"

// Delicious candy on the level's signals: the pieces of the stage's colour that a won level collected fly to its
// button, and a choice card may double them.
namespace quintaro {
namespace {

using namespace M_GameData;

int DeliciousCandy() {
    if (DeliciousCandyLevel() >= kDeliciousCandyStages) return 0;
    return EventFlights::CountWhile(GetDeliciousCandyTimeLeftInSeconds(), DeliciousCandyCounter());
}

void OnWon(LevelWin& win) {
    EventFlights::QueueCollection(
        win,
        {DeliciousCandyCounter(), DeliciousCandy(), DeliciousCandyCollectCount(), LF_FlyItemType::DeliciousCandy, true},
        "ui/events/sweet");
}

void Lines(std::vector<EventLine>& lines) {
    EventFlights::AddCount(lines, "sweet", DeliciousCandy());
}

/// After the lucky eggs on arriving at the map: when a won level filled the stage, or first thing each day.
ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    const ArrivalOutcome shown =
        EventArrival::ShowCollectionPopup(ActivityName::DeliciousCandy, "DeliciousCandy",
                                          GetDeliciousCandyTimeLeftInSeconds(), IsDeliciousCandyPopupReadyShow());
    if (shown.kind == ArrivalOutcome::Kind::Opened) SetIsDeliciousCandyPopupReadyShow(false);
    return shown;
}

void ShowThePopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::AcitivityLuckyEggsShowEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

constexpr EventKind::MapButton kButton{.type = SpecialBtnType::DeliciousCandy,
                                       .kind = ActivityName::DeliciousCandy,
                                       .lockName = "ActivityDeliciousButtonClick",
                                       .secondsLeft = GetDeliciousCandyTimeLeftInSeconds};

}  // namespace

REGISTER_EVENT_KIND(DeliciousCandy, {.popup = "LevelRes/Events/DeliciousCandyPopup",
                                     .icon = "ui/events/sweet",
                                     .button = &kButton,
                                     .onWon = OnWon,
                                     .gainLines = Lines,
                                     .lossLines = Lines});

}  // namespace quintaro
