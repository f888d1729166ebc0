#pragma once

#include <array>
#include <string>

#include "core/save/saved_key.h"

/// The smaller events that the daily draw starts: Lily's sale, the joker's gold chests and the three-star challenge.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedDay LilySaleActivityDay{"LilySaleActivityDay"};
inline constexpr SavedInt LilySaleCanBuyCount{"LilySaleCanBuyCount", 3};
inline constexpr SavedDay GoldChestTimerInDay{"GoldChestTimerInDay"};
inline constexpr SavedInt goldChestStartLevel{"goldChestStartLevel", -10};
inline constexpr SavedInt goldChestTakeState{"goldChestTakeState", -1};
inline constexpr SavedDay ChallengeUnFullLevelActivityDay{"ChallengeUnFullLevelActivityDay"};
inline constexpr SavedInt ChallengeUnFullLevel{"ChallengeUnFullLevel_"};
inline constexpr SavedInt CurrentChallengeLevel{"CurrentChallengeLevel"};
inline constexpr SavedInt HasChallengeUnFullCount{"HasChallengeUnFullCount"};
inline constexpr SavedFlag ChallengeUnFullLevelPrizeGet{"ChallengeUnFullLevelPrizeGet"};
inline constexpr SavedFlag IsChallengeUnFullPopupReadyShow{"IsChallengeUnFullPopupReadyShow"};
}  // namespace keys

void RefreshLilySale(int day);
inline int LilySaleActivityDay() {
    return keys::LilySaleActivityDay.Get();
}
inline void SetLilySaleActivityDay(int value) {
    keys::LilySaleActivityDay.Set(value);
}
int GetLilySaleTimeLeftInSeconds();
/// The purchases left. Writing 0 finishes the event for the month.
inline int LilySaleCanBuyCount() {
    return keys::LilySaleCanBuyCount.Get();
}
void SetLilySaleCanBuyCount(int count);

/// Starts the joker's day of gold chests on `day`, its chests laid out afresh ahead of the furthest level and none of
/// them taken, and reports it, without showing its button yet.
void StartJoker(int day);
/// Starts it today and shows its button.
void RefreshJoker();
inline int GoldChestTimerInDay() {
    return keys::GoldChestTimerInDay.Get();
}
inline void SetGoldChestTimerInDay(int value) {
    keys::GoldChestTimerInDay.Set(value);
}
inline int GoldChestStartLevel() {
    return keys::goldChestStartLevel.Get();
}
inline void SetGoldChestStartLevel(int value) {
    keys::goldChestStartLevel.Set(value);
}
inline int GoldChestTakeState() {
    return keys::goldChestTakeState.Get();
}
inline void SetGoldChestTakeState(int value) {
    keys::goldChestTakeState.Set(value);
}
/// The state of each of the three chests, stored as the digits of the taken state: the first chest in the units.
std::array<int, 3> GetGoldChestTakeStates();
/// Whether the chests can start today: the last day of chests lies before it, and the first chest ahead of the furthest
/// level would stand in its chapter. It only looks: the chests of a day already played keep what was taken of them.
bool CheckGoldChestReady();
std::array<int, 3> GoldChestLevels();
/// The first level from `level` on whose button has room for a chest.
int GetChestLevel(int level);
bool CheckGoldChestCanShow();
int GoldChestTimeLeft();
std::string GetGoldChestTimerInfo();

inline constexpr int m_ChallengeCount = 3;
void RefreshChallengeUnFullActivity(int day);
inline int ChallengeUnFullLevelActivityDay() {
    return keys::ChallengeUnFullLevelActivityDay.Get();
}
inline void SetChallengeUnFullLevelActivityDay(int value) {
    keys::ChallengeUnFullLevelActivityDay.Set(value);
}
/// The challenge is switched off: it never has time left.
inline int GetChallengeUnFullTimeLeftInSeconds() {
    return 0;
}
/// The slots count from 1.
inline int GetChallengeUnFullLevel(int slot) {
    return keys::ChallengeUnFullLevel[slot].Get();
}
inline void SetChallengeUnFullLevel(int slot, int value) {
    keys::ChallengeUnFullLevel[slot].Set(value);
}
inline int GetCurrentChallengeLevel() {
    return keys::CurrentChallengeLevel.Get();
}
inline void SetCurrentChallengeLevel(int value) {
    keys::CurrentChallengeLevel.Set(value);
}
inline int GetHasChallengeUnFullCount() {
    return keys::HasChallengeUnFullCount.Get();
}
/// Filling the last slot also makes the popup due.
void SetHasChallengeUnFullCount(int count);
/// The slots were filled since the popup last opened on arrival: it opens by itself on arriving at the map.
inline bool IsChallengeUnFullPopupReadyShow() {
    return keys::IsChallengeUnFullPopupReadyShow.Get();
}
inline void SetIsChallengeUnFullPopupReadyShow(bool value) {
    keys::IsChallengeUnFullPopupReadyShow.Set(value);
}
inline bool GetIsGetChallengePrize() {
    return keys::ChallengeUnFullLevelPrizeGet.Get();
}
inline void SetIsGetChallengePrize(bool value) {
    keys::ChallengeUnFullLevelPrizeGet.Set(value);
}

}  // namespace quintaro::M_GameData
