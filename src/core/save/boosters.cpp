/*
 * Keeps the saved booster counts, the periods of free use, and how many boosters and level-start
 * items are unlocked. A count is stored first and read back for the signals, so listeners get the
 * saved value. Unlock counts change here only through `Raise`, which never lowers them. Free use
 * is a start stamp and a length, and a read that finds it over erases both.
 */
#include "core/save/boosters.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "core/events/activity_types.h"
#include "core/save/progress.h"
#include "core/save/signals.h"
#include "core/save/solo_event.h"
#include "core/util/analytics_names.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"

namespace quintaro::M_GameData {
namespace {

constexpr std::array kBoosterLevels{7, 8, 10, 11, 16};
constexpr std::array kPreItemLevels{6, 13, 20, 24};
constexpr int kLongestFreeUseSeconds = 6 * kSecondsPerHour;

/// The boosters that analytics knows.
struct ReportedBooster {
    M_Tool_Type kind;
    ResourceType resource;
    const char* useEvent;
};

constexpr std::array<ReportedBooster, 3> kReportedBoosters{{
    {M_Tool_Type::Hammer, ResourceType::Hammer, M_Functions::Event_Count_Tool_Hammer},
    {M_Tool_Type::FlyBroom, ResourceType::FlyBroom, M_Functions::Event_Count_Tool_FlyBroom},
    {M_Tool_Type::MagicCap, ResourceType::MagicCap, M_Functions::Event_Count_Tool_MagicCap},
}};

// Null means that analytics does not know the booster: its count still changes, but no signal is
// sent from here.
const ReportedBooster* FindReported(M_Tool_Type kind) {
    const auto found = std::ranges::find(kReportedBoosters, kind, &ReportedBooster::kind);
    return found == kReportedBoosters.end() ? nullptr : &*found;
}

// Counts the levels at or below `level`, so the list must be in ascending order. With the pre-item
// levels, 12 gives 1 and 13 gives 2.
template <class Levels>
int CountReached(const Levels& levels, int level) {
    return static_cast<int>(std::ranges::upper_bound(levels, level) - levels.begin());
}

void Raise(const SavedInt& key, int value) {
    if (value > key.Get()) key.Set(value);
}

}  // namespace

void AddTool(M_Tool_Type kind, int count, ResourceItemType source) {
    ResetTool(kind, getToolCount(kind) + count);
    const ReportedBooster* reported = FindReported(kind);
    if (!reported) return;
    const ResourceGain gain{reported->resource, source, count, getToolCount(kind)};
    Signals().boosterGained(gain);
    Signals().resourceGained(gain);
}

void UseTool(M_Tool_Type kind) {
    // Lifting the count to 1 before the subtraction keeps an empty stock at 0.
    ResetTool(kind, std::max(getToolCount(kind), 1) - 1);
    const ReportedBooster* reported = FindReported(kind);
    if (!reported) return;
    Signals().resourceSpent({reported->resource, UseResourceType::HelpCompleteLevel, 1, getToolCount(kind)});
    Signals().countEvent(reported->useEvent);
    Signals().boosterUsed(reported->resource, GetLevelInfo());
}

std::string GetLevelInfo() {
    const int level = getMapLevel();
    if (!IsActivityLevel()) return fmt::format("stage{}:level_{}", AnalyticsStageOf(level), level);
    return fmt::format("{}:level_{}", EnumName(static_cast<ActivityName>(GetActivityIndex())), level % kLevelsPerEvent);
}

int getToolUnlockNum() {
    // Being on an unlocking level is enough, even before it is won: map level 10 is third in the
    // list and raises the count to 3.
    Raise(keys::Tools_UnclockNum, IndexOf(kBoosterLevels, getMapLevel()) + 1);
    if (getLastLevel() > kBoosterLevels.back()) Raise(keys::Tools_UnclockNum, SizeOf(kBoosterLevels));
    return std::min(keys::Tools_UnclockNum.Get(), SizeOf(kBoosterLevels));
}

void CheckUnlockTools() {
    // The last level itself is left out: with 10 as the last level, only 7 and 8 count, which
    // gives 2.
    const int ofWonLevels = CountReached(kBoosterLevels, getLastLevel() - 1);
    Raise(keys::Tools_UnclockNum, std::max(getToolUnlockNum(), ofWonLevels));
}

int GetToolFreeTimeLeft(M_Tool_Type kind) {
    const std::int64_t start = keys::ToolFreeTimeStamp[kind].Get();
    if (start == 0) return 0;
    // Capped on reading as well, so a longer saved length still gives no more than six hours.
    const int length = std::min(GetToolFreeTime(kind), kLongestFreeUseSeconds);
    const int left = M_Functions::SecondsLeftInWindow(start + GetToolFreeTime(kind), length);
    if (left > 0) return left;
    if (GetToolFreeTime(kind) != 0) ClearToolFreeTime(kind);
    return 0;
}

void SetToolFreeTimeStamp(M_Tool_Type kind, int seconds) {
    // Must come before the new stamp, because it measures what is left from the old one. With 600
    // of 1800 seconds left, adding 900 saves 1500; with the stamp set first, the 1200 seconds
    // already used would be given back.
    AddToolFreeTime(kind, seconds);
    keys::ToolFreeTimeStamp[kind].Set(M_Functions::GetTimeStampToInt64());
}

void AddToolFreeTime(M_Tool_Type kind, int seconds) {
    const int length = std::min(seconds + GetToolFreeTimeLeft(kind), kLongestFreeUseSeconds);
    // Only the length is saved here. Without a stamp the period does not run, and
    // `GetToolFreeTimeLeft` gives 0.
    keys::ToolFreeTimeInSeconds[kind].Set(length);
}

std::string GetToolFreeTimeStamp(M_Tool_Type kind) {
    // Reads the same key as text instead of as a number.
    return SavedText{keys::ToolFreeTimeStamp.name}[kind].Get();
}

void ClearToolFreeTime(M_Tool_Type kind) {
    keys::ToolFreeTimeStamp[kind].Delete();
    keys::ToolFreeTimeInSeconds[kind].Delete();
}

int GetPreItemUnlock() {
    return M_Functions::IsTestMod() ? SizeOf(kPreItemLevels) : keys::PreItemUnlock.Get();
}

void SetPreItemUnlock(int count) {
    Raise(keys::PreItemUnlock, count);
}

void CheckPreitem() {
    // In test mode the full count is already reported, so nothing is saved.
    if (GetPreItemUnlock() < SizeOf(kPreItemLevels)) SetPreItemUnlock(CountReached(kPreItemLevels, getLastLevel()));
}

void AddPreItem(int slot, int count) {
    // Slots count from 1 to 4; another slot is ignored without an error.
    if (slot >= 1 && slot <= SizeOf(kPreItemLevels)) keys::PreItem[slot].Add(count);
}

}  // namespace quintaro::M_GameData
