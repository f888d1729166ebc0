#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "engine/scene/app.h"
#include "events/manager/activity_manage.h"
#include "map/arrival_chain.h"

// The Double Sweet popup on arriving at the map, after Lily's sale: when a run has just begun or a tier was reached,
// and once a day while a prize waits to be claimed.
namespace quintaro {
namespace {

using namespace M_GameData;

constexpr char kFirstOfDayMark[] = "DoubleSweetActivity";

ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    if (!ActivityManage::Instance || !IsInDoubleSweetActivityTime()) return ArrivalOutcome::PassOn();
    const bool prizeWaits = CanReceiveDoubleSweetReward();
    if (!State().bNeedShowDoubleSweetUI && !(prizeWaits && CanShowCurrentActivityFirstOfDay(1, kFirstOfDayMark)))
        return ArrivalOutcome::PassOn();
    if (prizeWaits) SetShowCurrentActivityFirstOfDay(kFirstOfDayMark);
    ActivityManage::Instance->OpenKindPopup(ActivityName::DoubleSweet, false);
    // The popup does not keep the day's VIP offer away.
    return ActivityManage::Instance->PopupOf(ActivityName::DoubleSweet) ? ArrivalOutcome::Opened(false)
                                                                        : ArrivalOutcome::PassOn();
}

void ShowThePopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::OnActivityLilySaleEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

}  // namespace
}  // namespace quintaro
