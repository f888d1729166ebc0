#pragma once

#include <cstdint>

#include "core/save/saved_key.h"

/// The timed offers of the map. An offer's timer starts at the first check that reaches it.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt IsNewPlayerForNovice{"IsNewPlayerForNovice"};
inline constexpr SavedFlag IsAlreadyBuyNovice{"IsAlreadyBuyNovice"};
inline constexpr SavedStamp NoviceEndTimeStamp{"NoviceEndTimeStamp"};
inline constexpr SavedFlag IsAlreadyBuyWeekly{"IsAlreadyBuyWeekly"};
inline constexpr SavedStamp WeeklyActivityWeekdays{"WeeklyActivityWeekdays"};
inline constexpr SavedStamp WeeklyEndTimeStamp{"WeeklyEndTimeStamp"};
inline constexpr SavedInt GoldenPigCoinNum{"GoldenPigCoinNum"};
inline constexpr SavedStamp GoldenPigByTimeWeekly{"GoldenPigByTimeWeekly"};
inline constexpr SavedFlag IsAlreadyBuyGoldenPigWeekly{"IsAlreadyBuyGoldenPigWeekly"};
inline constexpr SavedFlag isDestroyGoldenPigBtn{"isDestroyGoldenPigBtn"};
inline constexpr SavedStamp SkinSaleEndTimeStamp_Summer{"SkinSaleEndTimeStamp_Summer"};
inline constexpr SavedInt SkinSaleActivityRecord_Summer{"SkinSaleActivityRecord_Summer"};
inline constexpr SavedInt TodaysGoldPackTimes{"TodaysGoldPackTimes", 2};
inline constexpr SavedInt GoldPackLevel{"GoldPackLevel"};
inline constexpr SavedStamp GoldPackStartTime{"GoldPackStartTime"};
inline constexpr SavedFlag rwHasCheapOffer{"rwHasCheapOffer", true};
inline constexpr SavedFlag rIsFirstGift{"rIsFirstGift", true};
inline constexpr SavedInt GiftLevel{"dader3_giftLevel"};
}  // namespace keys

// The novice pack: 48 hours from level 25, for players who began below it.
inline constexpr int kNoviceOfferLevel = 25;
bool IsNewPlayerForNovice();
inline bool IsAlreadyBuyNovice() {
    return keys::IsAlreadyBuyNovice.Get();
}
inline void SetIsAlreadyBuyNovice(bool value) {
    keys::IsAlreadyBuyNovice.Set(value);
}
inline std::int64_t NoviceEndTimeStamp() {
    return keys::NoviceEndTimeStamp.Get();
}
inline void SetNoviceEndTimeStamp(std::int64_t value) {
    keys::NoviceEndTimeStamp.Set(value);
}
int GetNoviceLeftTimeInSeconds();
bool CanShowNoviceActivity();

// The weekly pack: 48 hours in each week.
inline bool IsAlreadyBuyWeekly() {
    return keys::IsAlreadyBuyWeekly.Get();
}
inline void SetIsAlreadyBuyWeekly(bool value) {
    keys::IsAlreadyBuyWeekly.Set(value);
}
inline std::int64_t WeeklyActivityWeekdays() {
    return keys::WeeklyActivityWeekdays.Get();
}
inline void SetWeeklyActivityWeekdays(std::int64_t value) {
    keys::WeeklyActivityWeekdays.Set(value);
}
inline std::int64_t WeeklyEndTimeStamp() {
    return keys::WeeklyEndTimeStamp.Get();
}
inline void SetWeeklyEndTimeStamp(std::int64_t value) {
    keys::WeeklyEndTimeStamp.Set(value);
}
int GetWeeklyLeftTimeInSeconds();
bool CanShowWeeklyActivity();

/// A run's first failed level brings the novice or weekly pack back on the map.
void OnLevelFailedAction();

// The piggy bank, emptied each week.
inline int GetGoldenPigCoinNum() {
    return keys::GoldenPigCoinNum.Get();
}
inline void SetGoldenPigCoinNum(int value) {
    keys::GoldenPigCoinNum.Set(value);
}
inline void AddGoldenPigCoinNum(int coins) {
    keys::GoldenPigCoinNum.Add(coins);
}
inline std::int64_t GoldenPigBuyTimeWeekly() {
    return keys::GoldenPigByTimeWeekly.Get();
}
inline void SetGoldenPigBuyTimeWeekly(std::int64_t value) {
    keys::GoldenPigByTimeWeekly.Set(value);
}
inline bool IsAlreadyBuyGoldenPigWeekly() {
    return keys::IsAlreadyBuyGoldenPigWeekly.Get();
}
inline void SetIsAlreadyBuyGoldenPigWeekly(bool value) {
    keys::IsAlreadyBuyGoldenPigWeekly.Set(value);
}
inline bool GetIsDestroyGoldenPigBtn() {
    return keys::isDestroyGoldenPigBtn.Get();
}
inline void SetIsDestroyGoldenPigBtn(bool value) {
    keys::isDestroyGoldenPigBtn.Set(value);
}
void CheckGoldenPigNewWeek();
bool CanShowGoldenPigBtn();
bool IsNewShowGoldenPigBtn(bool isNewLevel);

// The summer skin sale: seven days for each sale code.
inline constexpr int SkinSaleActivityCode_Summer = 1;
inline std::int64_t SkinEndTimeStamp_Summer() {
    return keys::SkinSaleEndTimeStamp_Summer.Get();
}
inline void SetSkinEndTimeStamp_Summer(std::int64_t value) {
    keys::SkinSaleEndTimeStamp_Summer.Set(value);
}
inline int SkinRecordActivityCode_Summer() {
    return keys::SkinSaleActivityRecord_Summer.Get();
}
inline void SetSkinRecordActivityCode_Summer(int value) {
    keys::SkinSaleActivityRecord_Summer.Set(value);
}
int GetSkinSaleLeftTimeInSeconds_Summer();
bool CanShowSkinSale_Summer();

// The coin pack on the map: there for an hour, back after twenty.
inline int GetTodaysGoldPackTimes() {
    return keys::TodaysGoldPackTimes.Get();
}
inline void SetTodaysGoldPackTime(int value) {
    keys::TodaysGoldPackTimes.Set(value);
}
int GetGoldPackLevel();
std::int64_t GetGoldPackStartTime();
int GetGoldPackLeftTime();
bool GetIsGoldPackReady();
void GoldPackOut(bool isTimeOut);

/// Whether the cheap special offer is available; never before the VIP offer's level.
bool rwHasCheapOffer();
inline void SetRwHasCheapOffer(bool value) {
    keys::rwHasCheapOffer.Set(value);
}
/// Whether the level-start popup has yet to give its first gift.
inline bool rwIsFirstGift() {
    return keys::rIsFirstGift.Get();
}
inline void SetRwIsFirstGift(bool value) {
    keys::rIsFirstGift.Set(value);
}
/// The level of the last gift pack on the map.
inline int GiftLevel() {
    return keys::GiftLevel.Get();
}
inline void SetGiftLevel(int value) {
    keys::GiftLevel.Set(value);
}

}  // namespace quintaro::M_GameData
