/*
 * Puts the solo popup into the arrival chain at startup and decides on arrival whether it is due.
 * A step that opens the popup reports Opened, and closing the popup continues the chain; otherwise
 * the step passes on.
 */
#include "core/save/game_data.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "map/arrival_chain.h"

// The solo ladder's popup on arriving at the map: after a level of it, with a prize to claim, or first thing each day.
namespace quintaro {
namespace {

using namespace M_GameData;

bool HasPopup() {
    const int index = GetActivityIndex();
    const EventKind* kind = index >= 0 ? FindEventKind(static_cast<ActivityName>(index)) : nullptr;
    return kind && kind->popup;
}

ArrivalOutcome ShowSoloPopup(const ArrivalCall&, ArrivalNext) {
    EventMapVisit& visit = MapVisit();
    const std::string mark = "Activity" + std::to_string(GetActivityIndex());
    // A requested popup skips the daily check. The mark carries the event's index, so a different
    // event has its own first showing of the day.
    const bool due =
        visit.isNeedOpenActivityPopup || (EventDraw::UpdateActivity() && CanShowCurrentActivityFirstOfDay(1, mark));
    if (!due || !HasPopup() || !ActivityManage::Instance) return ArrivalOutcome::PassOn();
    SetShowCurrentActivityFirstOfDay(mark);
    visit.isNeedOpenActivityPopup = false;
    ActivityManage::Instance->OpenActivityPopup(false);
    // Without a popup nothing would continue the chain on closing, so the step passes on.
    if (!ActivityManage::Instance->PopupOf(static_cast<ActivityName>(GetActivityIndex())))
        return ArrivalOutcome::PassOn();
    return ArrivalOutcome::Opened();
}

void ShowTheSoloPopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::AcitivityCandyBoomShowEnd, ShowSoloPopup);
}
REGISTER_STARTUP(ShowTheSoloPopupOnArrival);

}  // namespace
}  // namespace quintaro
