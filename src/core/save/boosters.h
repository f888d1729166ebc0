#pragma once

#include <algorithm>
#include <string>

#include "core/save/resource_types.h"
#include "core/save/saved_key.h"

/// The stock of boosters and pre-level items, and the steps by which they unlock.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt Tools_Count{"Dader3_Tools_Count", 2};
inline constexpr SavedInt Tools_UnclockNum{"Dader3_Tools_UnclockNum"};
inline constexpr SavedStamp ToolFreeTimeStamp{"Dader3_ToolFreeTimeStamp_"};
inline constexpr SavedInt ToolFreeTimeInSeconds{"Dader3_ToolFreeTimeInSeconds_"};
inline constexpr SavedInt PreItemUnlock{"PreItemUnlock"};
inline constexpr SavedInt PreItem{"Dader3_PreItem", 2};
}  // namespace keys

/// A damaged count below 0 reads as none.
inline int getToolCount(M_Tool_Type kind) {
    return std::max(keys::Tools_Count[static_cast<int>(kind)].Get(), 0);
}
inline void ResetTool(M_Tool_Type kind, int count) {
    keys::Tools_Count[static_cast<int>(kind)].Set(count);
}
void AddTool(M_Tool_Type kind, int count, ResourceItemType source);
/// Takes one, never going below 0.
void UseTool(M_Tool_Type kind);
/// The level being played, as booster reports name it.
std::string GetLevelInfo();

/// How many boosters of the bar are unlocked, after catching up with the level being played.
int getToolUnlockNum();
inline void setToolUnlockNum(int count) {
    keys::Tools_UnclockNum.Set(count);
}
/// Catches up with the furthest level.
void CheckUnlockTools();

/// The seconds for which a booster is still free to use; at most six hours.
int GetToolFreeTimeLeft(M_Tool_Type kind);
/// Grants free use, on top of any that is left.
void SetToolFreeTimeStamp(M_Tool_Type kind, int seconds);
void AddToolFreeTime(M_Tool_Type kind, int seconds);
std::string GetToolFreeTimeStamp(M_Tool_Type kind);
inline int GetToolFreeTime(M_Tool_Type kind) {
    return keys::ToolFreeTimeInSeconds[kind].Get();
}
void ClearToolFreeTime(M_Tool_Type kind);

/// How many of the four pre-level items are unlocked. It only rises.
int GetPreItemUnlock();
void SetPreItemUnlock(int count);
/// Catches up with the furthest level.
void CheckPreitem();
/// The slots count from 1.
inline int GetPreItem(int slot) {
    return keys::PreItem[slot].Get();
}
void AddPreItem(int slot, int count);
inline void UsePreItem(int slot) {
    keys::PreItem[slot].Add(-1);
}

}  // namespace quintaro::M_GameData
