/*
 * Turns dates and spans of seconds into text and back. Writing and reading share their formats:
 * TryParseDateTime checks its input by writing the result out again, so a change to FormateDate or
 * FormateDateTime also changes what is accepted.
 */
#include "core/util/date_util.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "core/util/formatting.h"
#include "engine/base/strings.h"

namespace quintaro::DateUtil {

std::string ChangeTimeShowStr(int number) {
    return fmt::format("{:02}", number);
}

std::string ToMSShowStr(float seconds) {
    return M_Functions::IntToTimeType_Minute(static_cast<int>(seconds));
}

std::string ToHMSShowStr(float seconds) {
    return M_Functions::HoursMinutesSeconds(static_cast<int>(seconds));
}

std::int64_t GetTimeStamp(const DateTime& date) {
    // Rounded, because a double may hold a whole millisecond as slightly less, and a plain cast
    // would then lose one.
    return std::llround(date.Seconds() * 1000);
}

DateTime ParseTimeStamp(std::int64_t milliseconds) {
    return DateTime::FromSeconds(static_cast<double>(milliseconds) / 1000);
}

std::string FormateDateTime(const DateTime& date) {
    return fmt::format("{} {:02}:{:02}:{:02}", FormateDate(date), date.hour, date.minute, date.second);
}

std::string FormateDate(const DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    // sscanf needs text that ends in a null character, which a string_view does not promise.
    const std::string trimmed(Trim(text));
    DateTime read;
    // A date alone leaves the time fields at their defaults. The count of fields read is not
    // needed, as the comparison below decides.
    std::sscanf(trimmed.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &read.year, &read.month, &read.day, &read.hour,
                &read.minute, &read.second);
    // Only a date that exists is written back as it was read.
    const DateTime date = DateTime::FromSeconds(read.Seconds());
    // This also turns away unpadded numbers and trailing text: 2024-2-5 would be written back as
    // 2024-02-05.
    if (trimmed != FormateDateTime(date) && trimmed != FormateDate(date)) return std::nullopt;
    return date;
}

DateTime ParseDateTimeOrNow(std::string_view text) {
    return TryParseDateTime(text).value_or(DateTime::Now());
}

DateTime ParseDateTimeOrZero(std::string_view text) {
    return TryParseDateTime(text).value_or(DateTime{});
}

bool IsSameDay(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace quintaro::DateUtil
