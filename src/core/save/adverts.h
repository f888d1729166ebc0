#pragma once

#include <cstdint>

#include "core/save/saved_key.h"

/// Whether adverts are shown, and the cooldowns and daily counts of the rewarded ones.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedFlag IsPlayAds{"Dader3_IsPlayAds", true};
inline constexpr SavedStamp RewardAdsCDTime{"RewardAdsCDTime"};
inline constexpr SavedDay lastPregiftRefreshDate{"lastPregiftRefreshDate"};
inline constexpr SavedInt PreGiftAdsTime{"PreGiftAdsTime"};
inline constexpr SavedDay lastGoldPlayDate{"lastGoldPlayDate"};
/// Seconds since the start of the year 1, not a time stamp; the day of the coin videos resets it.
inline constexpr SavedKey<std::int64_t> lastGoldPlayTime{"lastGoldPlayTime"};
inline constexpr SavedInt GoldAdsCount{"GoldAdsCount"};
inline constexpr SavedFlag GoldAdsPrize{"GoldAdsPrize"};
inline constexpr SavedDay DoubleMoneyAdsShowDay{"DoubleMoneyAdsShowDay"};
inline constexpr SavedInt DoubleMoneyAdsShowTimes{"DoubleMoneyAdsShowTimes"};
inline constexpr SavedFlag BuyMovesIsLookAds{"BuyMovesIsLookAds"};
}  // namespace keys

enum class AdsCDType { Ads_AddHeart, Ads_AddGold, Ads_PreGift };

bool GetIsPlayAds();
void SetIsPlayAds(bool play);

/// Starts the cooldown.
void resetRewardAdsCDTime(AdsCDType kind);
/// The seconds left of it.
int GetRewardAdsCDTime(AdsCDType kind);

// The gift of the level-start popup.
inline int GetPreGiftRefreshDate() {
    return keys::lastPregiftRefreshDate.Get();
}
inline void SetPreGiftRefreshDate(int value) {
    keys::lastPregiftRefreshDate.Set(value);
}
inline int GetPreGiftAdsCount() {
    return keys::PreGiftAdsTime.Get();
}
inline void ResetPreGiftAdsCount() {
    keys::PreGiftAdsTime.Set(0);
}
void UsePreGiftAds();

// Free coins for videos.
inline constexpr int GoldAdsMaxCount = 5;
inline int GetGoldAdsCount() {
    return keys::GoldAdsCount.Get();
}
inline void SetGoldAdsCount(int value) {
    keys::GoldAdsCount.Set(value);
}
inline bool HasGoldAdsPrizeGot() {
    return keys::GoldAdsPrize.Get();
}
inline void SetGoldAdsPrizeGot(bool value) {
    keys::GoldAdsPrize.Set(value);
}
/// The seconds until the next video. The first read of a day resets the day's count.
int GoldAdsTimeCountDownInSeconds();
bool IsGoldAdsReady();
/// False starts the wait for the next video; true changes nothing.
void SetIsGoldAdsReady(bool ready);
/// Seconds since the year 1.
std::int64_t GetTimeLong();

inline int GetDoubleMoneyAdsShowDay() {
    return keys::DoubleMoneyAdsShowDay.Get();
}
inline void SetDoubleMoneyAdsShowDay(int value) {
    keys::DoubleMoneyAdsShowDay.Set(value);
}
inline int GetDoubleMoneyAdsShowTimes() {
    return keys::DoubleMoneyAdsShowTimes.Get();
}
inline void SetDoubleMoneyAdsShowTimes(int value) {
    keys::DoubleMoneyAdsShowTimes.Set(value);
}
/// The current level's extra moves were paid for with a video.
inline bool GetBuyMovesIsLookAds() {
    return keys::BuyMovesIsLookAds.Get();
}
inline void SetBuyMovesIsLookAds(bool value) {
    keys::BuyMovesIsLookAds.Set(value);
}

}  // namespace quintaro::M_GameData
