#pragma once

#include <cstdint>

#include "core/events/activity_types.h"
#include "core/save/saved_key.h"

/// The monthly calendar, which earns a stamp for each kind of event finished in the month.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedFlag MonthlyActivityCalendar{"MonthlyActivityCalendar_"};
inline constexpr SavedFlag MonthlyActivityReward{"MonthlyActivityRewad_"};
inline constexpr SavedDay ShowActivityUIFirst{"ShowActivityUIFirst"};
inline constexpr SavedText MonthlyActivityCalendarCurrent{"MonthlyActivityCalendar_Current"};
inline constexpr SavedInt MonthlyActivityCalendarStamp{"MonthlyActivityCalendarStamp"};
inline constexpr SavedInt MonthlyActivityCalendarRefreshTime{"MonthlyActivityCalendarRefreshTime"};
inline constexpr SavedFlag IsMonthlyActivityCalendarReadyShow{"IsMonthlyActivityCalendarReadyShow"};
}  // namespace keys

inline bool IsActivityHaveFinished(ActivityName kind) {
    return keys::MonthlyActivityCalendar[kind].Get();
}
/// Marks the kind and asks for the calendar's popup. It adds no stamp.
void SetActivityFinished(ActivityName kind);
inline void AddActivityStamp() {
    keys::MonthlyActivityCalendarStamp.Add(1);
}
/// Stamps and marks the kind, unless it is already finished this month.
void FinishActivityOnce(ActivityName kind);
/// The name of the kind finished last.
inline std::string GetLastFinishedActivity() {
    return keys::MonthlyActivityCalendarCurrent.Get();
}
inline int MonthlyActivityCalendarStamp() {
    return keys::MonthlyActivityCalendarStamp.Get();
}
inline void SetMonthlyActivityCalendarStamp(int value) {
    keys::MonthlyActivityCalendarStamp.Set(value);
}
/// The month, as yyyymm, that the calendar belongs to.
inline int MonthlyActivityCalendarRefreshTime() {
    return keys::MonthlyActivityCalendarRefreshTime.Get();
}
inline void SetMonthlyActivityCalendarRefreshTime(int value) {
    keys::MonthlyActivityCalendarRefreshTime.Set(value);
}
bool GetMonthlyActivityPrize(int prize);
void SetMonthlyActivityPrize(int prize);
/// Whether the month's stamps reach prize 1 or 2 of a calendar of `events` kinds: the first at half of them, the
/// second at all of them; never for a calendar without kinds.
bool ReachesMonthlyActivityPrize(int prize, int events);
/// Whether a prize is reached and not yet taken.
inline bool IsMonthlyActivityPrizeDue(int events) {
    return (ReachesMonthlyActivityPrize(1, events) && !GetMonthlyActivityPrize(1)) ||
           (ReachesMonthlyActivityPrize(2, events) && !GetMonthlyActivityPrize(2));
}
/// Starts a new calendar when a new month has begun, and says whether it did.
bool CheckAndClearState();

bool CanShowMonthlyActivityCalendarBtn();
/// Whether the level about to be revealed is the one that opens the calendar.
bool IsNewShowMonthlyActivityCalendarBtn();
/// A kind was finished since the calendar last opened: it opens by itself on arriving at the map. Saved, so that a
/// game ended before the map still shows the new stamp.
inline bool GetIsShowMonthlyActivityCalendar() {
    return keys::IsMonthlyActivityCalendarReadyShow.Get();
}
inline void SetIsShowMonthlyActivityCalendar(bool show) {
    keys::IsMonthlyActivityCalendarReadyShow.Set(show);
}

/// Whether a running event's popup has yet to be shown today.
bool CanShowCurrentActivityFirstOfDay(std::int64_t secondsLeft, std::string_view eventName);
void SetShowCurrentActivityFirstOfDay(std::string_view eventName);

}  // namespace quintaro::M_GameData
