/*
 * Decides whether a collection event opens its popup as the player arrives, by readiness, a daily
 * mark and the time left.
 */
#include "events/manager/arrival_steps.h"

#include "core/save/game_data.h"
#include "events/manager/activity_manage.h"

namespace quintaro::EventArrival {

ArrivalOutcome ShowCollectionPopup(ActivityName kind, const char* mark, int secondsLeft, bool ready) {
    const bool due = ready || M_GameData::CanShowCurrentActivityFirstOfDay(secondsLeft, mark);
    // A missing manager is caught before the mark is set, so the day's showing is not used up.
    if (!due || secondsLeft <= 0 || !ActivityManage::Instance) return ArrivalOutcome::PassOn();
    M_GameData::SetShowCurrentActivityFirstOfDay(mark);
    ActivityManage::Instance->OpenKindPopup(kind, false);
    return ArrivalOutcome::Opened();
}

}  // namespace quintaro::EventArrival
