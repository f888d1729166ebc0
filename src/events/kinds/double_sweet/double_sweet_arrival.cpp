#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "engine/scene/app.h"
#include "events/manager/arrival_steps.h"

// The Double Sweet popup on arriving at the map, after Lily's sale: when a run has just begun or a tier was reached,
// and once a day while a prize waits to be claimed.
namespace quintaro {
namespace {

using namespace M_GameData;

constexpr char kFirstOfDayMark[] = "DoubleSweetActivity";

ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    if (!IsInDoubleSweetActivityTime()) return ArrivalOutcome::PassOn();
    const bool prizeWaits = CanReceiveDoubleSweetReward();
    if (!IsDoubleSweetPopupReadyShow() && !(prizeWaits && CanShowCurrentActivityFirstOfDay(1, kFirstOfDayMark)))
        return ArrivalOutcome::PassOn();
    if (prizeWaits) SetShowCurrentActivityFirstOfDay(kFirstOfDayMark);
    // The popup does not keep the day's VIP offer away.
    return EventArrival::OpenOnArrival(ActivityName::DoubleSweet, false);
}

void ShowThePopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::OnActivityLilySaleEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

}  // namespace
}  // namespace quintaro
