#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/wall_clock.h"

/// Dates and durations as text.
namespace quintaro::DateUtil {

/// At least two digits.
std::string ChangeTimeShowStr(int number);
std::string ToMSShowStr(float seconds);
std::string ToHMSShowStr(float seconds);

/// To and from milliseconds since 1970-01-01 00:00.
std::int64_t GetTimeStamp(const DateTime& date);
DateTime ParseTimeStamp(std::int64_t milliseconds);

/// "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd". The parsers take either form.
std::string FormateDateTime(const DateTime& date);
std::string FormateDate(const DateTime& date);
std::optional<DateTime> TryParseDateTime(std::string_view text);
DateTime ParseDateTimeOrNow(std::string_view text);
DateTime ParseDateTimeOrZero(std::string_view text);

bool IsSameDay(const DateTime& a, const DateTime& b);

}  // namespace quintaro::DateUtil
