#include "core/save/calendar.h"

#include "core/save/progress.h"
#include "core/tuning/map_sources.h"
#include "core/util/wall_clock.h"

namespace quintaro::M_GameData {
namespace {

auto PrizeKey(int prize) {
    return keys::MonthlyActivityReward[MonthlyActivityCalendarRefreshTime()][prize];
}

int CalendarLevel() {
    return Map_Sources::Inst().GetLevel(Map_Sources::kCalendarPair);
}

}  // namespace

void SetActivityFinished(ActivityName kind) {
    SetIsShowMonthlyActivityCalendar(true);
    keys::MonthlyActivityCalendarCurrent.Set(EnumName(kind));
    keys::MonthlyActivityCalendar[kind].Set(true);
}

void FinishActivityOnce(ActivityName kind) {
    if (IsActivityHaveFinished(kind)) return;
    AddActivityStamp();
    SetActivityFinished(kind);
}

bool GetMonthlyActivityPrize(int prize) {
    return PrizeKey(prize).Get();
}

void SetMonthlyActivityPrize(int prize) {
    PrizeKey(prize).Set(true);
}

bool ReachesMonthlyActivityPrize(int prize, int events) {
    // A calendar with no kinds in it has nothing to have earned.
    return events > 0 && MonthlyActivityCalendarStamp() >= (prize == 1 ? events / 2 : events);
}

bool CheckAndClearState() {
    const int month = M_Functions::CurrentMonth();
    if (MonthlyActivityCalendarRefreshTime() >= month) return false;
    SetMonthlyActivityCalendarRefreshTime(month);
    SetMonthlyActivityCalendarStamp(0);
    // An added kind's mark is cleared only where it was set, so that the names without a calendar of their own (the
    // families of the ladders and the win streaks) write nothing.
    for (const ActivityName kind : AllKinds()) {
        const auto mark = keys::MonthlyActivityCalendar[kind];
        if (static_cast<int>(kind) < kFirstAddedKind || mark.Get()) mark.Set(false);
    }
    return true;
}

bool CanShowMonthlyActivityCalendarBtn() {
    return getLastLevel() >= CalendarLevel();
}

bool IsNewShowMonthlyActivityCalendarBtn() {
    return getIsOpenNewLevel() && getLastLevel() == CalendarLevel();
}

bool CanShowCurrentActivityFirstOfDay(std::int64_t secondsLeft, std::string_view eventName) {
    return secondsLeft > 0 && keys::ShowActivityUIFirst[eventName].Get() != M_Functions::GetTodaysDate();
}

void SetShowCurrentActivityFirstOfDay(std::string_view eventName) {
    keys::ShowActivityUIFirst[eventName].Set(M_Functions::GetTodaysDate());
}

}  // namespace quintaro::M_GameData
