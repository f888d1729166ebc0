#pragma once

#include <cstdint>

#include "core/save/saved_key.h"

/// The running solo event, which has levels of its own, and the day of the last event draw.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt CurrentActivityIndex{"CurrentActivityIndex", -1};
inline constexpr SavedFlag IsInActivity{"IsInActivity"};
inline constexpr SavedInt ActivityMap{"ActivityMap", -1};
inline constexpr SavedInt ActivityLevel{"ActivityLevel", 1};
inline constexpr SavedFlag ActivityWin{"ActivityWin"};
inline constexpr SavedInt ActivityNextRewardIndex{"ActivityNextRewardIndex"};
inline constexpr SavedFlag ActivityIsUseHeart{"ActivityIsUseHeart"};
inline constexpr SavedInt ActivityIsEnd{"ActivityIsEnd"};
inline constexpr SavedFlag ActivityIsTakePrize{"IsTakePrize"};
inline constexpr SavedStamp ActivityChallengeStartTime{"ChallengeStartTime"};
inline constexpr SavedStamp ActivityEndTimeStamp{"ActivityEndTimeStamp"};
inline constexpr SavedDay ActivityRefreshNew{"ActivityRefreshNew", -1};
/// The board of the RichMan event: the point reached, whether its last level was won, and the prize points taken.
inline constexpr SavedInt LastPoint_RichMan{"LastPoint_RichMan"};
inline constexpr SavedFlag CompleteLastLevel_RichMan{"CompleteLastLevel_RichMan"};
inline constexpr SavedInt PrizeLevelPoint_RichMan{"PrizeLevelPoint_RichMan"};
/// The prize point whose reward is being claimed.
inline constexpr SavedInt RichManCurrentPrizeLevel{"RichManCurrentPrizeLevel"};
}  // namespace keys

/// The event's place in the `Solo` group, which is also its `ActivityName`; -1 for none.
inline int GetActivityIndex() {
    return keys::CurrentActivityIndex.Get();
}
void SetActivityIndex(int index);
/// Whether the level being played is one of the event's.
inline bool GetIsInActivity() {
    return keys::IsInActivity.Get();
}
inline void SetIsInActivity(bool value) {
    keys::IsInActivity.Set(value);
}
/// The set of levels that an event uses this time.
inline int GetActivityMap(int index) {
    return keys::ActivityMap[index].Get();
}
inline void SetActivityMap(int map, int index) {
    keys::ActivityMap[index].Set(map);
}
inline int GetActivityLevel() {
    return keys::ActivityLevel.Get();
}
inline void SetActivityLevel(int value) {
    keys::ActivityLevel.Set(value);
}
inline bool GetActivityWin() {
    return keys::ActivityWin.Get();
}
inline void SetActivityWin(bool value) {
    keys::ActivityWin.Set(value);
}
inline int GetActivityNextRewardIndex() {
    return keys::ActivityNextRewardIndex.Get();
}
inline void SetActivityNextRewardIndex(int value) {
    keys::ActivityNextRewardIndex.Set(value);
}
inline bool GetActivityIsUseHeart() {
    return keys::ActivityIsUseHeart.Get();
}
inline void SetActivityIsUseHeart(bool value) {
    keys::ActivityIsUseHeart.Set(value);
}
/// Not 0 once the event period is over. The value given is stored as it is.
inline int GetActivityIsEnd() {
    return keys::ActivityIsEnd.Get();
}
inline void SetActivityIsEnd(int value) {
    keys::ActivityIsEnd.Set(value);
}
inline bool GetActivityTakePrize() {
    return keys::ActivityIsTakePrize.Get();
}
inline void SetActivityTakePrize(bool value) {
    keys::ActivityIsTakePrize.Set(value);
}

inline std::int64_t getActivityChallengeStartTime() {
    return keys::ActivityChallengeStartTime.Get();
}
inline void setActivityChallengeStartTime(std::int64_t value) {
    keys::ActivityChallengeStartTime.Set(value);
}
inline std::int64_t GetActivityEndTimeStamp() {
    return keys::ActivityEndTimeStamp.Get();
}
inline void SetActivityEndTimeStamp(std::int64_t value) {
    keys::ActivityEndTimeStamp.Set(value);
}
/// Seconds left, never below 0 nor above the event's hours; the long form goes negative.
int GetActivityCountdown();
std::int64_t GetActivityCountdownLong();
/// Closes the event when the clock has been set back to before its start.
void CheatingInTesting();

inline int GetRefreshActivityDay() {
    return keys::ActivityRefreshNew.Get();
}
inline void SetRefreshActivityDay(int value) {
    keys::ActivityRefreshNew.Set(value);
}

/// Sends "Activity:" + name + ":Start", or ":Complete", to analytics.
void ReportActivityStart(std::string_view name);
void ReportActivityComplete(std::string_view name);

}  // namespace quintaro::M_GameData
