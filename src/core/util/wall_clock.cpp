/*
 * Reads the local wall clock and derives dates, countdowns, week numbers and elapsed times from
 * it. All of it rests on one scale, local seconds since 1970: DateTime converts to and from it by
 * way of whole days, and the integer stamps are the same clock rounded. The week functions go
 * through the Thursday of the week, and the stopwatches keep their start stamps in per-run state.
 */
#include "core/util/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/base/time.h"

namespace quintaro {
namespace {

namespace chrono = std::chrono;

constexpr int kDaysPerWeek = 7;

// Start stamps in seconds. Each stays 0 until it is set, and a span asked for before that is the
// whole current stamp.
struct Stopwatches {
    std::int64_t buildMode = 0;
    std::int64_t tutorial = 0;
    std::int64_t visit = 0;
};

chrono::sys_days DayOf(const DateTime& date) {
    // Months and days past their range carry over: month 14 becomes February of the next year, and
    // day 0 the last day of the month before.
    const chrono::year_month month = chrono::year(date.year) / chrono::January + chrono::months(date.month - 1);
    return chrono::sys_days(month / 1) + chrono::days(date.day - 1);
}

/// An ISO week belongs to the year in which its Thursday lies.
chrono::sys_days ThursdayOfWeek(const DateTime& date) {
    const chrono::sys_days day = DayOf(date);
    // Subtracting weekdays gives 0 to 6, so a Sunday goes back 6 days to its Monday and then 3
    // forward to Thursday.
    return day - (chrono::weekday(day) - chrono::Monday) + (chrono::Thursday - chrono::Monday);
}

}  // namespace

DateTime DateTime::Now() {
    return FromSeconds(Time::LocalSeconds());
}

DateTime DateTime::FromSeconds(double seconds) {
    // Rounded to milliseconds before the split, so 1.9996 becomes second 2 and not second 1 with a
    // fraction cut off.
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(std::llround(seconds * 1000))};
    // Floor, not truncation, keeps the time of day positive before 1970: -1 second is 23:59:59 of
    // the previous day.
    const auto day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(moment - day);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

double DateTime::Seconds() const {
    const auto days = static_cast<double>(DayOf(*this).time_since_epoch().count());
    return days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second + millisecond / 1000.0;
}

namespace M_Functions {

std::int64_t GetTimeStampToInt64() {
    return std::llrint(Time::LocalSeconds());
}

std::string GetTimeStamp() {
    return std::to_string(GetTimeStampToInt64());
}

int GetTodaysDate() {
    return static_cast<int>(Time::LocalSeconds() / kSecondsPerDay);
}

int GetTimeLastToday() {
    // The outer remainder turns a full day into 0: exactly at midnight the answer is 0, one second
    // later 86399.
    return static_cast<int>((kSecondsPerDay - GetTimeStampToInt64() % kSecondsPerDay) % kSecondsPerDay);
}

std::int64_t GetSecondsSpan(const DateTime& date) {
    // The cast drops the fraction, so less than a second in either direction gives 0.
    return static_cast<std::int64_t>(date.Seconds() - Time::LocalSeconds());
}

int SecondsUntil(std::int64_t stamp) {
    constexpr double kFarthest = 1e9;
    // Subtracting as doubles avoids integer overflow for extreme stamps, and the limit of 1e9 fits
    // an int.
    return static_cast<int>(
        std::clamp(static_cast<double>(stamp) - static_cast<double>(GetTimeStampToInt64()), -kFarthest, kFarthest));
}

int LeftOfWindow(std::int64_t left, std::int64_t length) {
    // A negative length counts as 0, because clamp needs its upper bound not to lie below the
    // lower one. 50 left of a window of 30 gives 30.
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(length, 0)));
}

int SecondsLeftInWindow(std::int64_t end, std::int64_t length) {
    return LeftOfWindow(SecondsUntil(end), length);
}

int GetIso8601WeekOfYear(const DateTime& date) {
    const chrono::sys_days thursday = ThursdayOfWeek(date);
    const chrono::sys_days newYear(chrono::year_month_day(thursday).year() / chrono::January / 1);
    // The first Thursday lies 0 to 6 days after the first of January, which gives week 1; 7 days
    // after it gives week 2.
    return static_cast<int>((thursday - newYear).count()) / kDaysPerWeek + 1;
}

int CurrentMonth() {
    const DateTime now = DateTime::Now();
    // Year 2030 and month 3 give 203003, so later months have larger numbers.
    return now.year * 100 + now.month;
}

std::int64_t CurrentWeek() {
    const DateTime now = DateTime::Now();
    // The year is the Thursday's, not today's, so a week that spans New Year keeps one number on
    // all its days. Week 5 of 2030 gives 2030005.
    return static_cast<int>(chrono::year_month_day(ThursdayOfWeek(now)).year()) * 1000 + GetIso8601WeekOfYear(now);
}

void SetBuildStartTime() {
    PerRun<Stopwatches>().buildMode = GetTimeStampToInt64();
}

std::int64_t GetBuildUsedTime() {
    return GetTimeStampToInt64() - PerRun<Stopwatches>().buildMode;
}

void SetNoobGuideStartTime() {
    PerRun<Stopwatches>().tutorial = GetTimeStampToInt64();
}

std::int64_t GetNoobGuideTime() {
    return GetTimeStampToInt64() - PerRun<Stopwatches>().tutorial;
}

void SetFriendStartTime() {
    PerRun<Stopwatches>().visit = GetTimeStampToInt64();
}

std::int64_t GetFriendUsedTime() {
    return GetTimeStampToInt64() - PerRun<Stopwatches>().visit;
}

}  // namespace M_Functions
}  // namespace quintaro
