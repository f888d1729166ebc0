/*
 * Keeps the player's progress in saved keys and works out what follows from it: the levels short
 * of three stars, button states, fail counts and the win streak. The list of levels lives only for
 * the run, so star changes have to go through `setLevelStar` to keep it in step with the saved
 * stars. On a first win, `SetWinLevel` has to run before `setLastLevel` raises the furthest level,
 * and `SetLevelEnd` after it.
 */
#include "core/save/progress.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <optional>

#include "core/levels/level_text.h"
#include "core/save/offers.h"
#include "core/save/run_state.h"
#include "core/save/signals.h"
#include "core/save/solo_event.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/constants.h"
#include "core/util/lookups.h"

namespace quintaro::M_GameData {
namespace {

constexpr int kMostStars = 3;
constexpr int kMostFailsCounted = 5;
constexpr std::array kMilestoneLevels{15, 30, 60};
/// The last levels of the first two rows of the fail-rate table.
constexpr std::array kFailRateBands{20, 50};

/// The won levels, as far as the game has any.
int WonLevelCount() {
    // A furthest level of 1 gives 0. With 100 levels in the game, a furthest level of 105 gives
    // 100, so no level past the end is searched.
    return std::min(getLastLevel(), Vals::Inst()._totalLevelCount + 1) - 1;
}

std::vector<int> FindLevelsLackingStars() {
    const int leastStars = M_Functions::IsTestMod() ? 0 : 1;
    std::vector<int> levels;
    for (int level = 1, last = WonLevelCount(); level <= last; ++level) {
        const int stars = getLevelStar(level);
        if (stars >= leastStars && stars < kMostStars) levels.push_back(level);
    }
    return levels;
}

struct LevelsLackingStars {
    // The initializer does the search, so assigning `{}` rebuilds the list from the saved stars.
    std::vector<int> levels = FindLevelsLackingStars();
};

std::optional<LevelFile> ReadLevel(int level) {
    const std::optional<std::string> text = LevelText(level);
    return text ? ParseLevel(*text).level : std::nullopt;
}

}  // namespace

void setLastLevel(int level) {
    const int before = getLastLevel();
    // An equal level returns too, so winning an old level again sends no second signal or
    // milestone.
    if (before >= level && !M_Functions::IsTestMod()) return;
    if (level == kNoviceOfferLevel && before == level - 1) State().isAlreadyShowNovice = false;
    keys::LastLevel.Set(level);
    Signals().lastLevelRaised(level);
    if (Contains(kMilestoneLevels, level)) Signals().customEvent(fmt::format("complete_{}_levels", level));
}

void setLevelStar(int level, int stars) {
    // Saved first, because the calls below may be what builds the list, and its search must see
    // the new stars.
    keys::Level[level].Set(stars);
    if (stars == kMostStars) RemoveCanChallengeLevel(level);
    if (stars > 0 && stars < kMostStars) AddCanChallengeLevel(level);
}

int getTotalStar(int endLevel) {
    int total = 0;
    for (int level = 1; level <= std::min(endLevel, kLastWorldLevel); ++level) total += getLevelStar(level);
    return total;
}

void SetLevelScore(int level, int score) {
    if (score > GetLevelScore(level)) keys::LevelScore[level].Set(score);
}

const std::vector<int>& m_UnFullStarLevelList() {
    return PerRun<LevelsLackingStars>().levels;
}

void ConstructUnFullStarLevelData() {
    PerRun<LevelsLackingStars>() = {};
}

void AddCanChallengeLevel(int level) {
    AddUnique(PerRun<LevelsLackingStars>().levels, level);
}

void RemoveCanChallengeLevel(int level) {
    RemoveFirst(PerRun<LevelsLackingStars>().levels, level);
}

int GetCanChallengeLevelCount() {
    return SizeOf(m_UnFullStarLevelList());
}

int getMapLevel(bool noEvent) {
    if (noEvent || !GetIsInActivity()) return keys::MapLevel.Get();
    const int event = GetActivityIndex();
    // Event 1, map 2, level 7 gives 200000 + 30000 + 7 = 230007, well above `kLastWorldLevel`.
    return (event + 1) * kLevelsPerEvent + (GetActivityMap(event) + 1) * kLastWorldLevel + GetActivityLevel();
}

bool IsNewLevel() {
    return getMapLevel() == getLastLevel();
}

bool IsActivityLevel() {
    return GetIsInActivity();
}

int getLevelState(int level) {
    if (const int stored = keys::LevelState[level].Get()) return stored;
    const std::optional<LevelFile> file = ReadLevel(level);
    // This 0 is not stored, so the next call tries the text again.
    if (!file) return 0;

    const bool isLocked = level > getLastLevel() || (level == getLastLevel() && getIsOpenNewLevel());
    const int open = file->GameMod == M_GameMod::Boss ? kLevelStateOpenBoss : kLevelStateOpen;
    const int locked = file->GameMod == M_GameMod::Boss ? kLevelStateLockedBoss : kLevelStateLocked;
    // Kept from here on: raising the furthest level does not unlock a stored state,
    // `setLevelState` has to.
    setLevelState(level, isLocked ? locked : open);
    return isLocked ? locked : open;
}

bool isLastLevelContainsItem(int colour) {
    if (getLastLevel() > Vals::Inst()._totalLevelCount) return false;
    const std::optional<LevelFile> file = ReadLevel(getLastLevel());
    return file && Common_Expand::getVal(file->OrigRates, colour, 0) > 0;
}

void setIsOpenNewLevel(bool open) {
    // Whatever `open` is, `IsNewItemUnlock` is false after this.
    SetIsNewItemUnlock(1);
    keys::IsOpenNewLevel.Set(open);
}

void SetLevelEnd(int level, bool isFail) {
    const auto fails = keys::LevelFailTime[level];
    if (isFail) {
        if (fails.Get() < kMostFailsCounted) fails.Add(1);
        return;
    }
    if (getLastLevel() == level + 1) {
        const std::string event = fmt::format("{}stage:{}:level_{}", M_Functions::Event_Values_FailTimes_Pass,
                                              AnalyticsStageOf(level), level);
        Signals().designValueEvent(event, fails.Get());
    }
    fails.Delete();
}

float GetLevelCollectionRate(int level) {
    // Levels up to 20 take row 0, 21 to 50 row 1 and higher ones row 2, since `lower_bound` keeps
    // an equal level in its band.
    const auto band = std::ranges::lower_bound(kFailRateBands, level) - kFailRateBands.begin();
    return M_Functions::CollectionRateChange_FailTime[band][std::clamp(GetLevelFailTime(level), 0, kMostFailsCounted)];
}

int FailTimes() {
    return getMapLevel() < getLastLevel() ? 0 : keys::LastLevelFailTimes.Get();
}

void SetFailTimes(int count) {
    if (IsNewLevel()) keys::LastLevelFailTimes.Set(count);
}

void SetWinLevel(int level) {
    // With 40 as the furthest level, winning 40 adds to the streak and winning 39 sets it to 0.
    // Were the furthest level already 41, the win at 40 would end the streak.
    keys::WinTime.Set(level > kLastWorldLevel || level == getLastLevel() ? GetWinTime() + 1 : 0);
}

}  // namespace quintaro::M_GameData
