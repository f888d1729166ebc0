#pragma once

#include <cstdint>
#include <string>

/// Numbers and countdowns as the screens show them.
namespace quintaro::M_Functions {

/// 1005 gives "1,005".
std::string commafy(int number);
/// "HH:MM:SS", the hours not capped.
std::string HoursMinutesSeconds(std::int64_t seconds);
/// "HH:MM:SS"; from 100 hours on "99:99:99".
std::string IntToTimeType_Hour(std::int64_t seconds);
/// "MM:SS", the minutes not capped.
std::string IntToTimeType_Minute(std::int64_t seconds);
/// Days from one day up, "HH:MM:SS" from one hour up, else "MM:SS"; empty when the time is over.
std::string GetTimerInHMS(std::int64_t seconds);
/// A span of unlimited lives or boosters, given in minutes, as the player's language writes a time: "15 min", "2 h".
/// Whole hours are written in hours, any other span in minutes. Every screen that shows such a span writes it so.
std::string UnlimitedTime(int minutes);
/// 9999 gives "9999", 12345 "12K", 10000000 "10M".
std::string IntToShortString(int number);

}  // namespace quintaro::M_Functions
