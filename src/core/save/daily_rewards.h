#pragma once

#include <array>

#include "core/save/saved_key.h"

/// What the player earns by coming back each day, and the rating prompt that follows a streak of such days.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedDay TurnRewardTime{"TurnRewardTime"};
inline constexpr SavedInt DailyBonusID{"DailyBonusID"};
inline constexpr SavedInt BonusTypes{"BonusTypes"};
inline constexpr SavedDay VictoryDayTime{"VictoryDayTime"};
inline constexpr SavedInt VictoryHeartTime{"VictoryHeartTime", 2};
inline constexpr SavedInt VictoryGoldTime{"VictoryGoldTime", 2};
inline constexpr SavedFlag FabulousClick5Star{"FabulousClick5Star"};
inline constexpr SavedFloat LastFabulousShow{"LastFabulousShow"};
/// The same refresh on the whole tick clock, so that a player back after months is asked as after days.
inline constexpr SavedKey<std::int64_t> LastFabulousShowLong{"LastFabulousShowLong", -1};
inline constexpr SavedInt LastFabulousShowTimes{"LastFabulousShowTimes"};
inline constexpr SavedInt ContinuousPlayingDays{"ContinuousPlayingDays"};
inline constexpr SavedDay lastContinuousPlayingDay{"lastContinuousPlayingDay"};
}  // namespace keys

/// The day on which the daily bonus was last claimed.
inline int GetTurnRewardTime() {
    return keys::TurnRewardTime.Get();
}
inline void SetTurnRewardTime(int value) {
    keys::TurnRewardTime.Set(value);
}
/// Whether the daily bonus is due.
bool CheckFreeTurnReward();
void SetDailyBonusClaimed();
inline int GetDailyBonusID() {
    return keys::DailyBonusID.Get();
}
/// Also claims today's bonus.
void SetDailyBonusID(int id);
std::array<int, 9> GetBonusTypes();
inline void SetBonusTypes(int box, int value) {
    keys::BonusTypes[box].Set(value);
}
void ResetBonusTypes();

/// Refills the won-level counters on a new day.
void CheckVictoryReward();
inline int GetVictoryDayTime() {
    return keys::VictoryDayTime.Get();
}
inline void SetVictoryDayTime(int value) {
    keys::VictoryDayTime.Set(value);
}
inline int GetVictoryHeartTime() {
    return keys::VictoryHeartTime.Get();
}
inline void SetVictoryHeartTime(int value) {
    keys::VictoryHeartTime.Set(value);
}
inline int GetVictoryGoldTime() {
    return keys::VictoryGoldTime.Get();
}
inline void SetVictoryGoldTime(int value) {
    keys::VictoryGoldTime.Set(value);
}

inline bool IsPlayerClickFiveStar() {
    return keys::FabulousClick5Star.Get();
}
inline void SetIsPlayerClickFiveStar(bool value) {
    keys::FabulousClick5Star.Set(value);
}
/// The days played in a row, counted from 0. Reading counts today.
int ContinuousPlayingDays();
/// Only 0 has an effect: it ends the streak.
void SetContinuousPlayingDays(int days);
/// Whether to ask for a rating now. A yes is recorded as a showing.
bool GetIsReadyToShowFabulous();

}  // namespace quintaro::M_GameData
