/*
 * Works out from saved stamps, counts and flags whether adverts are shown and how long the wait
 * for the next rewarded one is. Waits are computed when asked for, from the saved time and the
 * clock. Asking for the coin videos' countdown can also write, since it starts a new day's count.
 */
#include "core/save/adverts.h"

#include <algorithm>

#include "core/save/progress.h"
#include "core/save/signals.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/time.h"

namespace quintaro::M_GameData {

bool GetIsPlayAds() {
    return !M_Functions::IsVersion_CN && keys::IsPlayAds.Get();
}

void SetIsPlayAds(bool play) {
    // First, because the banner can only be reached while adverts are on.
    if (!play) Signals().advertsSwitchedOff();
    keys::IsPlayAds.Set(play);
}

void resetRewardAdsCDTime(AdsCDType kind) {
    keys::RewardAdsCDTime[static_cast<int>(kind)].Set(M_Functions::GetTimeStampToInt64());
}

int GetRewardAdsCDTime(AdsCDType kind) {
    // `SecondsUntil` is negative for a past stamp, hence the sign. A stamp in the future gives no
    // wait.
    const int elapsed = -M_Functions::SecondsUntil(keys::RewardAdsCDTime[static_cast<int>(kind)].Get());
    return elapsed < 0 ? 0 : std::max(M_Functions::AdsCDTimeInSeconds - elapsed, 0);
}

void UsePreGiftAds() {
    constexpr int kVideosBeforeCooldown = 99999;
    keys::PreGiftAdsTime.Add(1);
    // The count was raised just above, so the video that reaches the limit itself starts the
    // cooldown.
    if (GetPreGiftAdsCount() >= kVideosBeforeCooldown) resetRewardAdsCDTime(AdsCDType::Ads_PreGift);
}

int GoldAdsTimeCountDownInSeconds() {
    // Only a later day counts afresh: a clock turned back gives no day's videos and prize again.
    if (keys::lastGoldPlayDate.Get() < M_Functions::GetTodaysDate()) {
        keys::lastGoldPlayDate.Set(M_Functions::GetTodaysDate());
        keys::lastGoldPlayTime.Set(0);
        SetGoldAdsCount(0);
        SetGoldAdsPrizeGot(false);
    }
    if (GetGoldAdsCount() >= GoldAdsMaxCount) return M_Functions::GetTimeLastToday();
    // After the day's reset the play time is 0, which puts `readyAt` far in the past.
    const std::int64_t readyAt = keys::lastGoldPlayTime.Get() + Vals::Inst()._goldAdsDelayTimeInMin * kSecondsPerMinute;
    return M_Functions::LeftOfWindow(readyAt - GetTimeLong(), Vals::Inst()._goldAdsDelayTimeInMin * kSecondsPerMinute);
}

bool IsGoldAdsReady() {
    // Below the start level the countdown is not read, so no daily reset happens either.
    return getLastLevel() >= Vals::Inst()._goldAdsStartLevel && GoldAdsTimeCountDownInSeconds() == 0;
}

void SetIsGoldAdsReady(bool ready) {
    if (!ready) keys::lastGoldPlayTime.Set(GetTimeLong());
}

std::int64_t GetTimeLong() {
    // Play times are saved on this scale, so another offset would distort waits already running.
    constexpr std::int64_t kSecondsFromYear1To1970 = 62'135'596'800;
    return kSecondsFromYear1To1970 + static_cast<std::int64_t>(Time::LocalSeconds());
}

}  // namespace quintaro::M_GameData
