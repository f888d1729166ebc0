#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/save/win_streak.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"
#include "map/arrival_chain.h"
#include "map/level_reveal.h"
#include "map/maps_manager.h"

// The popup of the running energy event on arriving at the map: after a level that reached a box of the total-win
// event, with a box waiting, at the event's start or first thing each day. Only kinds with a popup of their own open.
// After a newest level of the streak in a row the arrival ends here.
namespace quintaro {
namespace {

using namespace M_GameData;

ActivityName EnergyKind() {
    return ActivityManage::StreakKind(GetActivityEnergyIndex());
}

ArrivalOutcome OpenPopup() {
    const EventKind* kind = GetActivityEnergyIndex() > 0 ? FindEventKind(EnergyKind()) : nullptr;
    if (!kind || !kind->popup || !ActivityManage::Instance) return ArrivalOutcome::PassOn();
    ActivityManage::Instance->OpenKindPopup(EnergyKind(), false);
    return ActivityManage::Instance->PopupOf(EnergyKind()) ? ArrivalOutcome::Opened() : ArrivalOutcome::PassOn();
}

/// Back from a newest level: after a total win that reached a box. The streak in a row shows on the start popup of
/// the next level instead, so the arrival reveals a level just opened and ends there. A player who asked to play on
/// the way gets the furthest level's start popup, which the end of the arrival would have opened.
ArrivalOutcome AfterANewestLevel(const ArrivalCall& call) {
    const int index = GetActivityEnergyIndex();
    if (index == static_cast<int>(ActivityEnergyName::OneWin)) {
        if (!MapsManager::_inst) return ArrivalOutcome::Stop();
        if (getIsOpenNewLevel()) {
            MapsManager::_inst->reveal.OpenNextLevel();
        } else if (call.isOpen) {
            MapsManager::_inst->OpenNextLevelPopup(getLastLevel());
        } else {
            return ArrivalOutcome::Stop();
        }
        return ArrivalOutcome::Opened();
    }
    const int before = GetActivityEnergyTotalWinBefLv(), now = GetActivityEnergyTotalWinCurLv();
    const bool due = index == static_cast<int>(ActivityEnergyName::TotalWin) && before != now &&
                     Activity_Config::Inst().IsRewardLevel(ActivityName::TotalWin, now);
    return due ? OpenPopup() : ArrivalOutcome::PassOn();
}

/// A box waiting, the event's start, or first thing each day.
bool DueOnAnyArrival() {
    const int index = GetActivityEnergyIndex();
    if (GetIsInActivityEnergy() && GetActivityEnergyTakePrize() && index != 1) return true;
    const std::string mark = "EnergyActivity" + std::to_string(index);
    if (GetIsFirstIntoActivityEnergy() ||
        (EventDraw::UpdateActivityEnergy() && CanShowCurrentActivityFirstOfDay(1, mark))) {
        SetShowCurrentActivityFirstOfDay(mark);
        return true;
    }
    return false;
}

ArrivalOutcome ShowEnergyPopup(const ArrivalCall& call, ArrivalNext) {
    if (GetIsOpenActvivtyEnergyPopup()) return AfterANewestLevel(call);
    return DueOnAnyArrival() ? OpenPopup() : ArrivalOutcome::PassOn();
}

void ShowTheEnergyPopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::OnActivityChallengeUnFullLeveEnd, ShowEnergyPopup);
}
REGISTER_STARTUP(ShowTheEnergyPopupOnArrival);

}  // namespace
}  // namespace quintaro
