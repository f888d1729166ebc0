#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quintaro {

/// A configuration in which only the joker can be drawn.
inline constexpr char kOnlyTheJoker[] =
    R"({"activityRefreshCount": [1], "activityRefreshCountPower": [1], "activityGroups": [
  {"groupType": "Solo", "activityInfos": [
    {"name": "Ice", "power": 1, "unlockLevel": 999, "duration": 24, "totalLevel": 3, "mapFloderName": "Ice", "mapGroupNum": 1},
    {"name": "Pearl", "power": 1, "unlockLevel": 999, "duration": 48, "totalLevel": 8, "mapFloderName": "Pearl"},
    {"name": "RichMan", "power": 1, "unlockLevel": 999, "duration": 48, "totalLevel": 22, "mapFloderName": "RichMan"}]},
  {"groupType": "Energy", "activityInfos": [
    {"name": "Empty", "power": 1, "unlockLevel": 1, "duration": 24, "bShowInMonth": false},
    {"name": "OneWin", "power": 1, "unlockLevel": 999, "duration": 24, "totalLevel": 4},
    {"name": "TotalWin", "power": 1, "unlockLevel": 999, "duration": 24, "totalLevel": 20}]},
  {"groupType": "Linear", "activityInfos": [{"name": "DeliciousCandy", "power": 1, "unlockLevel": 999, "duration": 48}]},
  {"groupType": "Stable", "activityInfos": [{"name": "LuckyEggs", "power": 1, "unlockLevel": 999, "duration": 48}]},
  {"groupType": "Random", "activityInfos": [{"name": "CandyBoom", "power": 1, "unlockLevel": 999, "duration": 24}]},
  {"groupType": "Other", "activityInfos": [{"name": "Joker", "power": 1, "unlockLevel": 1, "duration": 24},
                                          {"name": "LilySale", "power": 1, "unlockLevel": 999, "duration": 24, "bShowInMonth": false}]},
  {"groupType": "Totalize", "activityInfos": [
    {"name": "ValentineDay", "power": 1, "unlockLevel": 999, "duration": 168, "bShowInMonth": false},
    {"name": "Watering", "power": 1, "unlockLevel": 999, "duration": 720},
    {"name": "Fertilizer", "power": 1, "unlockLevel": 999, "duration": 720},
    {"name": "DoubleSweet", "power": 1, "unlockLevel": 999, "duration": 48}]}]})";

/// The same with each of `changes` made in it, a text for another; a text that is not there throws.
inline std::string OnlyTheJokerChanged(std::initializer_list<std::pair<std::string_view, std::string_view>> changes) {
    std::string config = kOnlyTheJoker;
    for (const auto& [from, to] : changes) config.replace(config.find(from), from.size(), to);
    return config;
}

/// The same, with Lily's sale running beside the joker: the day then draws two events, and the sale's popup opens on
/// arrival before the arrival ends.
inline std::string JokerBesideLilysSale() {
    return OnlyTheJokerChanged({{R"("activityRefreshCount": [1])", R"("activityRefreshCount": [2])"},
                                {R"("name": "LilySale", "power": 1, "unlockLevel": 999)",
                                 R"("name": "LilySale", "power": 1, "unlockLevel": 1)"}});
}

}  // namespace quintaro
