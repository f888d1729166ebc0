/*
 * Grants things by the day, comparing saved day numbers with today's: the daily bonus, the victory
 * allowances, the streak of days played and the rating prompt. ContinuousPlayingDays and
 * GetIsReadyToShowFabulous save new state as they answer, so calling them is more than a read.
 */
#include "core/save/daily_rewards.h"

#include "core/save/lives.h"
#include "core/save/progress.h"
#include "core/save/run_state.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"

namespace quintaro::M_GameData {

using M_Functions::BonusBoxCount;
using M_Functions::GetTodaysDate;

bool CheckFreeTurnReward() {
    return getLastLevel() >= Vals::Inst()._dailyBonusStartLevel && GetTurnRewardTime() < GetTodaysDate() &&
           State().CanDailyBonusShow;
}

void SetDailyBonusClaimed() {
    SetTurnRewardTime(GetTodaysDate());
}

void SetDailyBonusID(int id) {
    SetDailyBonusClaimed();
    keys::DailyBonusID.Set(id);
}

std::array<int, BonusBoxCount> GetBonusTypes() {
    std::array<int, BonusBoxCount> types{};
    for (int box = 0; box < BonusBoxCount; ++box) types[box] = keys::BonusTypes[box].Get();
    return types;
}

void ResetBonusTypes() {
    for (int box = 0; box < BonusBoxCount; ++box) SetBonusTypes(box, 0);
}

void CheckVictoryReward() {
    if (GetVictoryDayTime() >= GetTodaysDate()) return;
    SetVictoryDayTime(GetTodaysDate());
    // The keys' fallbacks double as the allowance for a new day.
    SetVictoryHeartTime(keys::VictoryHeartTime.fallback);
    SetVictoryGoldTime(keys::VictoryGoldTime.fallback);
}

int ContinuousPlayingDays() {
    const int today = GetTodaysDate();
    const int lastCounted = keys::lastContinuousPlayingDay.Get();
    // With a streak of 3 last counted on day 100, day 101 gives 4 and day 103 gives 0. A second
    // call on the same day changes nothing.
    if (today != lastCounted)
        keys::ContinuousPlayingDays.Set(lastCounted == today - 1 ? keys::ContinuousPlayingDays.Get() + 1 : 0);
    // The counted day never moves back, even if the clock does.
    if (today > lastCounted) keys::lastContinuousPlayingDay.Set(today);
    return keys::ContinuousPlayingDays.Get();
}

void SetContinuousPlayingDays(int days) {
    // Only 0 has an effect: with the counted day forgotten, the next ContinuousPlayingDays finds a
    // gap and saves 0.
    if (days == 0) keys::lastContinuousPlayingDay.Set(0);
}

bool GetIsReadyToShowFabulous() {
    constexpr int kRatingLevel = 20;
    constexpr int kWinsInARow = 2;
    if (M_Functions::IsVersion_CN || getLastLevel() < kRatingLevel || IsPlayerClickFiveStar()) return false;

    // Each showing makes the next one wait a day longer.
    const int streak = ContinuousPlayingDays();
    const int shows = keys::LastFabulousShowTimes.Get();
    const float daysSinceShown =
        SecondsToLastRefresh(keys::LastFabulousShow.Get(), keys::LastFabulousShowLong.Get()) / kSecondsPerDay;
    // After two showings it takes two days since the last, a streak of at least 2 and two wins;
    // before the first, only the wins count.
    if (daysSinceShown < static_cast<float>(shows) || GetWinTime() < kWinsInARow || streak < shows) return false;

    // A true answer is booked as a showing at once, so ask only when the prompt can really be
    // shown.
    keys::WinTime.Set(0);
    keys::LastFabulousShow.Set(getTimeStamp());
    keys::LastFabulousShowLong.Set(keys::TimeStampLong.Get());
    keys::LastFabulousShowTimes.Add(1);
    return true;
}

}  // namespace quintaro::M_GameData
