#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/save/win_streak.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"
#include "map/arrival_chain.h"

// The popup of the running energy event on arriving at the map: after a level that reached a box of the total-win
// event, with a box waiting, at the event's start or first thing each day. Only kinds with a popup of their own open.
namespace quintaro {
namespace {

using namespace M_GameData;

ActivityName EnergyKind() {
    return static_cast<ActivityName>(GetActivityEnergyIndex() + static_cast<int>(ActivityName::Empty));
}

bool Due() {
    const int index = GetActivityEnergyIndex();
    if (GetIsOpenActvivtyEnergyPopup()) {
        const int before = GetActivityEnergyTotalWinBefLv(), now = GetActivityEnergyTotalWinCurLv();
        return index == static_cast<int>(ActivityEnergyName::TotalWin) && before != now &&
               Activity_Config::Inst().IsRewardLevel(ActivityName::TotalWin, now);
    }
    if (GetIsInActivityEnergy() && GetActivityEnergyTakePrize() && index != 1) return true;
    const std::string mark = "EnergyActivity" + std::to_string(index);
    if (GetIsFirstIntoActivityEnergy() ||
        (EventDraw::UpdateActivityEnergy() && CanShowCurrentActivityFirstOfDay(1, mark))) {
        SetShowCurrentActivityFirstOfDay(mark);
        return true;
    }
    return false;
}

ArrivalOutcome ShowEnergyPopup(const ArrivalCall&, ArrivalNext) {
    const EventKind* kind = GetActivityEnergyIndex() > 0 ? FindEventKind(EnergyKind()) : nullptr;
    if (!kind || !kind->popup || !ActivityManage::Instance || !Due()) return ArrivalOutcome::PassOn();
    ActivityManage::Instance->OpenKindPopup(EnergyKind(), false);
    return ActivityManage::Instance->PopupOf(EnergyKind()) ? ArrivalOutcome::Opened() : ArrivalOutcome::PassOn();
}

void ShowTheEnergyPopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::OnActivityChallengeUnFullLeveEnd, ShowEnergyPopup);
}
REGISTER_STARTUP(ShowTheEnergyPopupOnArrival);

}  // namespace
}  // namespace quintaro
