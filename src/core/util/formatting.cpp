/*
 * Turns counts and spans of time into short display text with integer arithmetic. The clock forms
 * build on each other: HoursMinutesSeconds leaves the part below an hour to IntToTimeType_Minute,
 * and GetTimerInHMS picks a form by the size of the span.
 */
#include "core/util/formatting.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/language_manager.h"
#include "core/text/language_util.h"
#include "core/util/wall_clock.h"

namespace quintaro::M_Functions {

std::string commafy(int number) {
    if (number < 1000) return std::to_string(number);
    // 1234567 gives "1,234" from the inner call and then ",567"; the padding keeps the zeros of
    // 1005. Negative numbers take the branch above and get no commas.
    return fmt::format("{},{:03}", commafy(number / 1000), number % 1000);
}

std::string HoursMinutesSeconds(std::int64_t seconds) {
    return fmt::format("{:02}:{}", seconds / kSecondsPerHour, IntToTimeType_Minute(seconds % kSecondsPerHour));
}

std::string IntToTimeType_Hour(std::int64_t seconds) {
    if (seconds >= 100 * kSecondsPerHour) return "99:99:99";
    return HoursMinutesSeconds(std::max<std::int64_t>(seconds, 0));
}

std::string IntToTimeType_Minute(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string GetTimerInHMS(std::int64_t seconds) {
    if (seconds <= 0) return {};
    if (seconds < kSecondsPerHour) return IntToTimeType_Minute(seconds);
    if (seconds < kSecondsPerDay) return HoursMinutesSeconds(seconds);
    // Drops the odd minutes, then rounds the hours up to days: 24 h 59 min counts as 24 hours and
    // gives 1, while 25 h gives 2.
    const std::int64_t days = (seconds / kSecondsPerHour + kHoursPerDay - 1) / kHoursPerDay;
    return fmt::format("{} {}", days, LanguageManager::GetGameText(LanguageText::Time_Days));
}

std::string UnlimitedTime(int minutes) {
    constexpr int kMinutesPerHour = kSecondsPerHour / kSecondsPerMinute;
    // 120 becomes 2 hours, 90 stays 90 minutes, and 0 stays in minutes.
    const bool hours = minutes > 0 && minutes % kMinutesPerHour == 0;
    const std::string unit = LanguageUtil::instance().DirectGetByKey(hours ? "Time_Hours" : "Time_Minutes");
    return LanguageUtil::ReplaceParam(unit, "n", std::to_string(hours ? minutes / kMinutesPerHour : minutes));
}

std::string IntToShortString(int number) {
    if (number < 10'000) return std::to_string(number);
    // Cut, not rounded: 19999 gives "19K" and 9999999 gives "9999K".
    if (number < 10'000'000) return fmt::format("{}K", number / 1000);
    return fmt::format("{}M", number / 1'000'000);
}

}  // namespace quintaro::M_Functions
