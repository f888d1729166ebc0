#pragma once

#include <cstdint>
#include <vector>

#include "core/events/activity_types.h"
#include "core/save/saved_key.h"

/// The win-streak ("energy") events: wins in a row (`OneWin`) and wins in all (`TotalWin`).
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt CurrentActivityEnergyIndex{"CurrentActivityEnergyIndex", -1};
inline constexpr SavedInt CurrentActivityEnergyBefIndex{"CurrentActivityEnergyBefIndex"};
inline constexpr SavedFlag IsInActivityEnergy{"IsInActivityEnergy"};
inline constexpr SavedFlag IsFirstIntoActivityEnergy{"IsFirstIntoActivityEnergy"};
inline constexpr SavedStamp ActivityEnergyEndTimeStamp{"ActivityEnergyEndTimeStamp"};
inline constexpr SavedInt ActivityEnergyIsEnd{"ActivityEnergyIsEnd"};
inline constexpr SavedFlag ActivityEnergyIsTakePrize{"ActivityEnergyIsTakePrize"};
inline constexpr SavedInt ActivityEnergyOneWinBefLv{"ActivityEnergyOneWinBefLv"};
inline constexpr SavedInt ActivityEnergyOneWinCurLv{"ActivityEnergyOneWinCurLv"};
inline constexpr SavedInt ActivityEnergyOneWinGetReward{"ActivityEnergyOneWinGetReward", -1};
inline constexpr SavedInt ActivityEnergyTotalWinBefLv{"ActivityEnergyTotalWinBefLv"};
inline constexpr SavedInt ActivityEnergyTotalWinCurLv{"ActivityEnergyTotalWinCurLv"};
inline constexpr SavedFlag ActivityEnergyTotalWinComplete{"ActivityEnergyTotalWinComplete"};
}  // namespace keys

/// An `ActivityEnergyName` value; -1 for none.
inline int GetActivityEnergyIndex() {
    return keys::CurrentActivityEnergyIndex.Get();
}
void SetActivityEnergyIndex(int index);
inline int GetActivityEnergyBefIndex() {
    return keys::CurrentActivityEnergyBefIndex.Get();
}
inline void SetActivityEnergyBefIndex(int value) {
    keys::CurrentActivityEnergyBefIndex.Set(value);
}
/// Whether the player has joined the running event.
inline bool GetIsInActivityEnergy() {
    return keys::IsInActivityEnergy.Get();
}
inline void SetIsInActivityEnergy(bool value) {
    keys::IsInActivityEnergy.Set(value);
}
/// The event has started and its popup has not opened yet.
inline bool GetIsFirstIntoActivityEnergy() {
    return keys::IsFirstIntoActivityEnergy.Get();
}
inline void SetIsFirstIntoActivityEnergy(bool value) {
    keys::IsFirstIntoActivityEnergy.Set(value);
}
inline std::int64_t GetActivityEnergyEndTimeStamp() {
    return keys::ActivityEnergyEndTimeStamp.Get();
}
inline void SetActivityEnergyEndTimeStamp(std::int64_t value) {
    keys::ActivityEnergyEndTimeStamp.Set(value);
}
/// Seconds left, never below 0 nor above the event's hours.
int GetActivityEnergyCountdown();
/// Not 0 once the period is over. The value given is stored as it is.
inline int GetActivityEnergyIsEnd() {
    return keys::ActivityEnergyIsEnd.Get();
}
inline void SetActivityEnergyIsEnd(int value) {
    keys::ActivityEnergyIsEnd.Set(value);
}
inline bool GetActivityEnergyTakePrize() {
    return keys::ActivityEnergyIsTakePrize.Get();
}
inline void SetActivityEnergyTakePrize(bool value) {
    keys::ActivityEnergyIsTakePrize.Set(value);
}
bool GetIsOpenActvivtyEnergyPopup();
void SetIsOpenActvivtyEnergyPopup(bool open);

/// The step before and after the last level. Reaching step 4, the last, finishes the event for the month.
inline int GetActivityEnergyOneWinBefLv() {
    return keys::ActivityEnergyOneWinBefLv.Get();
}
inline void SetActivityEnergyOneWinBefLv(int value) {
    keys::ActivityEnergyOneWinBefLv.Set(value);
}
inline int GetActivityEnergyOneWinCurLv() {
    return keys::ActivityEnergyOneWinCurLv.Get();
}
void SetActivityEnergyOneWinCurLv(int step);
/// The reward step reached, at most 3; -1 for none.
inline int GetActivityEnergyOneWinGetReward() {
    return keys::ActivityEnergyOneWinGetReward.Get();
}
void SetActivityEnergyOneWinGetReward(int step);
/// Whether the streak has earned gifts for the next level, and which.
bool GetIsHaveMapsActivtyEnergyReward();
std::vector<ActivityReward> GetMapsActivtyEnergyReward();

/// The wins before and after the last level, at most 20.
/// The reward step of a count of wins in all: 2 from 20, 1 from 8, 0 from 2, -1 below.
inline int TotalWinRewardStep(int wins) {
    return wins >= 20 ? 2 : wins >= 8 ? 1 : wins >= 2 ? 0 : -1;
}
inline int GetActivityEnergyTotalWinBefLv() {
    return keys::ActivityEnergyTotalWinBefLv.Get();
}
inline void SetActivityEnergyTotalWinBefLv(int value) {
    keys::ActivityEnergyTotalWinBefLv.Set(value);
}
inline int GetActivityEnergyTotalWinCurLv() {
    return keys::ActivityEnergyTotalWinCurLv.Get();
}
void SetActivityEnergyTotalWinCurLv(int wins);
inline bool GetActivityEnergyTotalWinComplete() {
    return keys::ActivityEnergyTotalWinComplete.Get();
}
inline void SetActivityEnergyTotalWinComplete(bool value) {
    keys::ActivityEnergyTotalWinComplete.Set(value);
}
/// The box of the count is granted: its prize is no longer waiting, and the last box completes the event, with its
/// stamp of the month. All in the frame of the grant, so that a game ended after it neither offers the box again nor
/// leaves the event short of its end.
void ClaimTotalWinBox();

}  // namespace quintaro::M_GameData
