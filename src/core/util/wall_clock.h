#pragma once

#include <cstdint>
#include <string>

namespace quintaro {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;
inline constexpr int kHoursPerDay = 24;

/// A date and time on the player's wall clock, without a time zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static DateTime Now();
    /// From and to seconds since 1970-01-01 00:00.
    static DateTime FromSeconds(double seconds);
    double Seconds() const;

    bool operator==(const DateTime&) const = default;
};

/// A time stamp counts the seconds from 1970-01-01 00:00 to the local date and time.
namespace M_Functions {

/// Now, rounded half to even.
std::int64_t GetTimeStampToInt64();
std::string GetTimeStamp();
/// Today's day number: whole days since 1970-01-01.
int GetTodaysDate();
/// Seconds to the next midnight; 0 at midnight.
int GetTimeLastToday();
/// Whole seconds from now until `date`; negative once it has passed.
std::int64_t GetSecondsSpan(const DateTime& date);
/// The same for a time stamp. It stops at about thirty years either way, so that sums with it cannot overflow.
int SecondsUntil(std::int64_t stamp);
/// What is left of a window `length` seconds long that has `left` seconds to go: 0 once it has passed, and never more
/// than the whole window, however far the clock was turned back since it began.
int LeftOfWindow(std::int64_t left, std::int64_t length);
/// The same for a window that ends at the time stamp `end`.
int SecondsLeftInWindow(std::int64_t end, std::int64_t length);
int GetIso8601WeekOfYear(const DateTime& date);
/// This month as yyyymm.
int CurrentMonth();
/// This week as year * 1000 + ISO week. A week across New Year has one number: that of the year of its Thursday.
std::int64_t CurrentWeek();

/// Stopwatches for analytics, in seconds of the wall clock.
void SetBuildStartTime();
std::int64_t GetBuildUsedTime();
void SetNoobGuideStartTime();
std::int64_t GetNoobGuideTime();
void SetFriendStartTime();
std::int64_t GetFriendUsedTime();

}  // namespace M_Functions
}  // namespace quintaro
