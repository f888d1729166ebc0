#pragma once

#include <vector>

#include "core/save/saved_key.h"

/// How far the player has come: levels, stars, scores, failures and the place on the map.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt LastLevel{"Dader3_LastLevel", 1};
inline constexpr SavedInt Level{"Dader3_Level"};
inline constexpr SavedInt LevelScore{"Dader3_Score_Level"};
inline constexpr SavedInt rwOwnStar{"rwOwnStar"};
inline constexpr SavedInt MapLevel{"MapLevel", 1};
inline constexpr SavedInt LevelState{"Dader3_LevelState"};
inline constexpr SavedFlag IsTrunNextLevel{"Dader3_IsTrunNextLevel"};
inline constexpr SavedFlag IsOpenNewLevel{"Dader3_IsOpenNewLevel"};
inline constexpr SavedInt IsNewItemUnlock{"dader3_IsNewItemUnlock"};
inline constexpr SavedInt LevelFailTime{"LevelFailTime_"};
inline constexpr SavedInt LastLevelFailTimes{"LastLevelFailTimes"};
inline constexpr SavedInt WinTime{"WinTime"};
}  // namespace keys

/// Map levels above this are levels of a solo event.
inline constexpr int kLastWorldLevel = 10000;
/// The span of map levels that each solo event has to itself.
inline constexpr int kLevelsPerEvent = 100000;

/// The block of 300 levels, from 0, under which analytics files a level.
inline int AnalyticsStageOf(int level) {
    return (level - 1) / 300;
}

/// The furthest unlocked level. It only rises, except in test mode.
inline int getLastLevel() {
    return keys::LastLevel.Get();
}
void setLastLevel(int level);

inline int getLevelStar(int level) {
    return keys::Level[level].Get();
}
void setLevelStar(int level, int stars);
int getTotalStar(int endLevel);
/// The best score; a lower one is ignored.
inline int GetLevelScore(int level) {
    return keys::LevelScore[level].Get();
}
void SetLevelScore(int level, int score);
inline int rwOwnStar() {
    return keys::rwOwnStar.Get();
}
inline void SetRwOwnStar(int value) {
    keys::rwOwnStar.Set(value);
}

/// The won levels that lack stars, from which the three-star challenge draws.
const std::vector<int>& m_UnFullStarLevelList();
void ConstructUnFullStarLevelData();
void AddCanChallengeLevel(int level);
void RemoveCanChallengeLevel(int level);
int GetCanChallengeLevelCount();

/// The level being played. In a solo event, unless `noEvent`, a number that encodes event, level set and level.
int getMapLevel(bool noEvent = false);
inline void setMapLevel(int value) {
    keys::MapLevel.Set(value);
}
inline void setMapLevel_Next(int level) {
    setMapLevel(level + 1);
}
inline void ResetMapLevel() {
    setMapLevel(1);
}
/// Whether the level being played is the furthest one.
bool IsNewLevel();
bool IsActivityLevel();

/// The states of a level's button on the map.
inline constexpr int kLevelStateOpenBoss = 1;
inline constexpr int kLevelStateLockedBoss = 2;
inline constexpr int kLevelStateOpen = 3;
inline constexpr int kLevelStateLocked = 4;
/// Worked out on the first read and then kept; 0 for a level without a text.
int getLevelState(int level);
inline void setLevelState(int level, int value) {
    keys::LevelState[level].Set(value);
}
/// Whether the furthest level drops pieces of that colour index (0 to 5).
bool isLastLevelContainsItem(int colour);

/// The player left a won level towards the next one.
inline bool getTurnNextLevel() {
    return keys::IsTrunNextLevel.Get();
}
inline void setTurnNextLevel(bool value) {
    keys::IsTrunNextLevel.Set(value);
}
/// A newly unlocked level waits to be revealed on the map.
inline bool getIsOpenNewLevel() {
    return keys::IsOpenNewLevel.Get();
}
void setIsOpenNewLevel(bool open);
/// True while the stored number is 0.
inline bool IsNewItemUnlock() {
    return keys::IsNewItemUnlock.Get() == 0;
}
inline void SetIsNewItemUnlock(int value) {
    keys::IsNewItemUnlock.Set(value);
}

/// Counts a failure of the level, or forgets its failures at a win.
void SetLevelEnd(int level, bool isFail);
inline int GetLevelFailTime(int level) {
    return keys::LevelFailTime[level].Get();
}
/// The factor by which the level's failures raise the drop rate of its goal pieces.
float GetLevelCollectionRate(int level);
/// The failures of the furthest level; 0, and not written, while an older level is played.
int FailTimes();
void SetFailTimes(int count);
/// Lengthens the win streak for the furthest level or an event level; any other level ends it.
void SetWinLevel(int level);
inline int GetWinTime() {
    return keys::WinTime.Get();
}

}  // namespace quintaro::M_GameData
