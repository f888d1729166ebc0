/*
 * Starts, times and closes three events whose progress lives in saved keys. A refresh stamps the
 * event's day and resets its progress, and the time left is later worked out from that day. Chest
 * positions are not stored: they are found again from the saved start level each time.
 */
#include "core/save/side_events.h"

#include <algorithm>

#include "core/save/calendar.h"
#include "core/save/chapters.h"
#include "core/save/event_rules.h"
#include "core/save/progress.h"
#include "core/save/signals.h"
#include "core/save/solo_event.h"
#include "core/tuning/map_sources.h"
#include "core/tuning/vals.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"

namespace quintaro::M_GameData {

void RefreshLilySale(int day) {
    SetLilySaleActivityDay(day);
    // The key's fallback, 3, doubles as the full stock. Being non-zero, it passes the setter
    // without finishing the event.
    SetLilySaleCanBuyCount(keys::LilySaleCanBuyCount.fallback);
    AnnounceActivity(ActivityName::LilySale);
}

int GetLilySaleTimeLeftInSeconds() {
    return SecondsLeftOfDailyEvent(ActivityName::LilySale, LilySaleActivityDay());
}

void SetLilySaleCanBuyCount(int count) {
    if (count == 0) {
        FinishActivityOnce(ActivityName::LilySale);
        ReportActivityComplete(EnumName(ActivityName::LilySale));
    }
    keys::LilySaleCanBuyCount.Set(count);
}

void StartJoker(int day) {
    SetGoldChestStartLevel(getLastLevel() + 1);
    SetGoldChestTakeState(0);
    SetGoldChestTimerInDay(day);
    ReportActivityStart(EnumName(ActivityName::Joker));
}

void RefreshJoker() {
    StartJoker(M_Functions::GetTodaysDate());
    Signals().activityStarted(ActivityName::Joker);
}

bool CheckGoldChestReady() {
    constexpr int kLevelsNeededAhead = 10;
    const int last = getLastLevel();
    // At least 10 levels must remain: of 200 levels, a furthest level of 190 still passes and 191
    // does not.
    if (last < Vals::Inst()._GoldChestStartLevel || Vals::Inst()._totalLevelCount - last < kLevelsNeededAhead)
        return false;
    if (GoldChestTimerInDay() >= M_Functions::GetTodaysDate()) return false;
    return GetMapIdFromMapLevel(GetChestLevel(last + 1)) == GetMapIdFromMapLevel(last);
}

std::array<int, 3> GoldChestLevels() {
    constexpr int kFirstLevelOfShorterRuns = 100;
    const int first = GoldChestStartLevel();
    // With no level skipped, a start at 21 gives chests at 21, 25 and 29; once the furthest level
    // is 100 or more, a start at 101 gives 101, 105 and 108.
    const int toLastChest = getLastLevel() < kFirstLevelOfShorterRuns ? 8 : 7;
    return {GetChestLevel(first), GetChestLevel(first + 4), GetChestLevel(first + toLastChest)};
}

// Returns `level` itself when it is free. No upper bound is tested, so the walk ends only at a
// level that has no icon and does not open a map.
int GetChestLevel(int level) {
    while (Map_Sources::Inst().HasLevelIcon(level) || IsFirstLevelInMap(level)) ++level;
    return level;
}

bool CheckGoldChestCanShow() {
    return getLastLevel() >= Vals::Inst()._GoldChestStartLevel && GoldChestTimerInDay() == M_Functions::GetTodaysDate();
}

int GoldChestTimeLeft() {
    if (!CheckGoldChestCanShow()) return 0;
    // The day's last second is one before the next day begins, so day 0 ends at 86399. The 64-bit
    // 1 widens the product, which would outgrow 32 bits from day 24855 on.
    const std::int64_t lastSecond = (GoldChestTimerInDay() + std::int64_t{1}) * kSecondsPerDay - 1;
    return std::max(M_Functions::SecondsUntil(lastSecond), 0);
}

std::string GetGoldChestTimerInfo() {
    return M_Functions::GetTimerInHMS(GoldChestTimeLeft());
}

void RefreshChallengeUnFullActivity(int day) {
    SetChallengeUnFullLevelActivityDay(day);
    SetIsGetChallengePrize(false);
    for (int slot = 1; slot <= m_ChallengeCount; ++slot) SetChallengeUnFullLevel(slot, 0);
    // A count of 0 never equals the slot count, so this reset leaves the popup flag as it was.
    SetHasChallengeUnFullCount(0);
    AnnounceActivity(ActivityName::ChallengeUnFullLevel);
}

void SetHasChallengeUnFullCount(int count) {
    if (count == m_ChallengeCount) SetIsChallengeUnFullPopupReadyShow(true);
    keys::HasChallengeUnFullCount.Set(count);
}

std::array<int, 3> GetGoldChestTakeStates() {
    constexpr int kDigit = 10;
    // Before a first start the state reads as -1, whose remainder would be a negative digit, so it
    // is raised to 0.
    int stored = std::max(GoldChestTakeState(), 0);
    std::array<int, 3> states{};
    for (int& state : states) {
        // A stored 120 comes out as 0, 2, 1.
        state = stored % kDigit;
        stored /= kDigit;
    }
    return states;
}

}  // namespace quintaro::M_GameData
