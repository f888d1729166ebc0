#pragma once

#include <array>

#include "core/save/saved_key.h"
#include "core/tasks/task_data_type.h"

/// The collection events that the daily draw starts. `Refresh…` starts one on that day; a time left that is not above
/// 0 means that it is over.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedDay DeliciousCandyActiveDay{"DeliciousCandyActiveDay"};
inline constexpr SavedFlag IsDeliciousCandyComplete{"IsDeliciousCandyComplete"};
inline constexpr SavedInt DeliciousCandyLevel{"DeliciousCandyLevel"};
inline constexpr SavedInt DeliciousCandyCollectCount{"DeliciousCandyCollectCount"};
inline constexpr SavedFlag IsDeliciousCandyPopupReadyShow{"IsDeliciousCandyPopupReadyShow"};
inline constexpr SavedText DeliciousCandyTargetList{"DeliciousCandyTargetList", "012345"};
inline constexpr SavedDay LuckyEggsActiveDay{"LuckyEggsActiveDay"};
inline constexpr SavedFlag IsLuckyEggsComplete{"IsLuckyEggsComplete"};
inline constexpr SavedInt LuckyEggsLevel{"LuckyEggsLevel"};
inline constexpr SavedFlag LuckyEggsState{"LuckyEggsState"};
inline constexpr SavedInt LuckyEggsColor{"LuckyEggsColor"};
inline constexpr SavedFlag LuckyEggsRewards{"LuckyEggsRewards"};
inline constexpr SavedInt LastLuckyEggsId{"LastLuckyEggsId", -1};
inline constexpr SavedInt EggRewardID{"EggRewardID_"};
inline constexpr SavedFlag IsLuckyEggReady{"IsLuckyEggReady"};
inline constexpr SavedFlag IsLuckyEggsGiftReady{"IsLuckyEggsGiftReady"};
inline constexpr SavedDay CandyBoomActiveDay{"CandyBoomActiveDay"};
inline constexpr SavedInt CandyBoomLevel{"CandyBoomLevel"};
inline constexpr SavedInt CandyBoomLevelNext{"CandyBoomLevelNext"};
inline constexpr SavedInt CandyBoomTargetCollectCount{"CandyBoomTargetCollectCount"};
inline constexpr SavedFlag IsCandyBoomPopupReadyShow{"IsCandyBoomPopupReadyShow"};
}  // namespace keys

// Delicious Candy: six stages, each collecting one colour.
inline constexpr int kDeliciousCandyStages = 6;
void RefreshDeliciousCandy(int day);
inline int DeliciousCandyActiveDay() {
    return keys::DeliciousCandyActiveDay.Get();
}
inline void SetDeliciousCandyActiveDay(int value) {
    keys::DeliciousCandyActiveDay.Set(value);
}
inline void CleanDeliciousCandy() {
    SetDeliciousCandyActiveDay(0);
}
int GetDeliciousCandyTimeLeftInSeconds();
inline bool IsDeliciousCandyComplete() {
    return keys::IsDeliciousCandyComplete.Get();
}
void SetIsDeliciousCandyComplete(bool complete);
/// The stage, 0 to 6. Writing it empties the count; stage 6 finishes the event for the month.
inline int DeliciousCandyLevel() {
    return keys::DeliciousCandyLevel.Get();
}
void SetDeliciousCandyLevel(int stage);
inline int DeliciousCandyCollectCount() {
    return keys::DeliciousCandyCollectCount.Get();
}
inline void SetDeliciousCandyCollectCount(int value) {
    keys::DeliciousCandyCollectCount.Set(value);
}
inline bool IsDeliciousCandyPopupReadyShow() {
    return keys::IsDeliciousCandyPopupReadyShow.Get();
}
inline void SetIsDeliciousCandyPopupReadyShow(bool value) {
    keys::IsDeliciousCandyPopupReadyShow.Set(value);
}
/// The colour index (0 to 5) of each stage.
std::array<int, 6> GetDeliciousCandyTargetList();
/// The counter that the present stage of Delicious Candy collects.
LF_TaskDataType DeliciousCandyCounter();
void refreshDeliciousCandyTargetList();
int GetDeliciousCandyNeedCountByLevel(int stage);
/// 0 to 1.
float DeliciousCandyCollectRate();

// Lucky Eggs: sixteen eggs, six of which hold the keys to a chest.
inline constexpr int kLuckyEggCount = 16;
inline constexpr int kLuckyEggSlots = 6;
void RefreshLuckyEggs(int day);
void refreshLuckyEggsActivityData();
inline int LuckyEggsActiveDay() {
    return keys::LuckyEggsActiveDay.Get();
}
inline void SetLuckyEggsActiveDay(int value) {
    keys::LuckyEggsActiveDay.Set(value);
}
inline void CleanLuckyEggs() {
    SetLuckyEggsActiveDay(0);
}
int GetLuckyEggsTimeLeftInSeconds();
inline bool IsLuckyEggsComplete() {
    return keys::IsLuckyEggsComplete.Get();
}
void SetIsLuckyEggsComplete(bool complete);
/// How many eggs are open.
inline int LuckyEggsLevel() {
    return keys::LuckyEggsLevel.Get();
}
void SetLuckyEggsLevel(int opened);
inline bool GetLuckyEggsState(int egg) {
    return keys::LuckyEggsState[egg].Get();
}
void OpenLuckyEgg(int egg);
inline int GetLuckyEggsColor(int egg) {
    return keys::LuckyEggsColor[egg].Get();
}
/// Which slots are won. Reading wins slots when too few eggs are left to hold them all.
std::array<bool, kLuckyEggSlots> GetLuckyEggsRewards();
int LuckyEggsRewardsCount();
void SetLuckyEggsRewardsOpen(int slot);
/// Picks a slot that is not won yet; -1 when all are.
int GetLuckyEggsRandomRewards();
/// Whether the egg broken after `broken` others, with `found` pieces found before it, holds a piece; `roll` is a draw
/// of 0 to 99.
bool LuckyEggHoldsPiece(int broken, int found, int roll);
inline int LastLuckyEggsId() {
    return keys::LastLuckyEggsId.Get();
}
inline void SetLastLuckyEggsId(int value) {
    keys::LastLuckyEggsId.Set(value);
}
inline int GetNormalEggRewardID(int index) {
    return keys::EggRewardID[index].Get();
}
inline bool IsLuckyEggReady() {
    return keys::IsLuckyEggReady.Get();
}
inline void SetIsLuckyEggReady(bool value) {
    keys::IsLuckyEggReady.Set(value);
}
inline bool IsLuckyEggsGiftReady() {
    return keys::IsLuckyEggsGiftReady.Get();
}
inline void SetIsLuckyEggsGiftReady(bool value) {
    keys::IsLuckyEggsGiftReady.Set(value);
}

// Candy Boom: targets of special-piece combinations, in three difficulties.
void RefreshCandyBoom(int day);
/// Moves on to the next target.
void refreshCandyBoomActivityData();
/// A full target has been paid: the next one begins, and the month's calendar marks the event done once.
void ClaimCandyBoomCycle();
inline int CandyBoomActiveDay() {
    return keys::CandyBoomActiveDay.Get();
}
inline void SetCandyBoomActiveDay(int value) {
    keys::CandyBoomActiveDay.Set(value);
}
inline void CleanCandyBoom() {
    SetCandyBoomActiveDay(0);
}
int GetCandyBoomTimeLeftInSeconds();
inline int CandyBoomLevel() {
    return keys::CandyBoomLevel.Get();
}
void SetCandyBoomLevel(int difficulty);
inline int CandyBoomLevelNext() {
    return keys::CandyBoomLevelNext.Get();
}
void SetCandyBoomLevelNext(int difficulty);
inline int CandyBoomTargetCollectCount() {
    return keys::CandyBoomTargetCollectCount.Get();
}
inline void SetCandyBoomTargetCollectCount(int value) {
    keys::CandyBoomTargetCollectCount.Set(value);
}
inline bool IsCandyBoomPopupReadyShow() {
    return keys::IsCandyBoomPopupReadyShow.Get();
}
inline void SetIsCandyBoomPopupReadyShow(bool value) {
    keys::IsCandyBoomPopupReadyShow.Set(value);
}
int CandyBoomTargetNeedCount();
float CandyBoomProgressRate();

}  // namespace quintaro::M_GameData
