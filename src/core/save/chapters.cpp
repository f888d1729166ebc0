/*
 * Finds a level's chapter by walking the list of level counts, and derives its place within the
 * chapter from the levels before. The list must hold at least one chapter, or there is no last one
 * to clamp to. The shown chapter is clamped again on reading, so a negative saved value reads as
 * 0.
 */
#include "core/save/chapters.h"

#include <algorithm>
#include <numeric>

#include "core/save/progress.h"
#include "core/tuning/vals.h"
#include "engine/base/lists.h"

namespace quintaro::M_GameData {
namespace {

const std::vector<int>& LevelCounts() {
    return Vals::Inst()._LevelCountPerMap;
}

int LastMapId() {
    return SizeOf(LevelCounts()) - 1;
}

}  // namespace

int GameMapID() {
    return std::clamp(keys::GameMapID.Get(), 0, LastMapId());
}

void SetGameMapID(int mapId) {
    keys::GameMapID.Set(std::min(mapId, LastMapId()));
}

// Adds to the saved total of the chapter before, so the chapters must be filled in ascending
// order.
void setPreLevelInMap(int mapId, int count) {
    keys::PreLevelInMap[mapId].Set(mapId == 0 ? 0 : count + getPreLevelInMap(mapId - 1));
}

int GetMapIdFromMapLevel(int level) {
    int levelsSoFar = 0;
    for (int mapId = 0; mapId < LastMapId(); ++mapId) {
        levelsSoFar += LevelCounts()[mapId];
        // With counts of 20 and 30, level 20 stops at chapter 0 and level 21 falls through to
        // chapter 1.
        if (levelsSoFar >= level) return mapId;
    }
    return LastMapId();
}

int TotalLevelCountBefore(int mapId) {
    const std::vector<int>& counts = LevelCounts();
    return std::accumulate(counts.begin(), counts.begin() + std::clamp(mapId, 0, SizeOf(counts)), 0);
}

int GetLevelCountFromLevel(int level) {
    return LevelCounts().at(GetMapIdFromMapLevel(level));
}

int GetBtnIndexFromLevel(int level) {
    return std::max(level - TotalLevelCountBefore(GetMapIdFromMapLevel(level)), 1) - 1;
}

bool IsFirstLevelInMap(int level) {
    return level == TotalLevelCountBefore(GetMapIdFromMapLevel(level)) + 1;
}

bool IsPlayedInCurrentMap() {
    return getMapLevel() != 1 && GetMapIdFromMapLevel(getMapLevel()) == GameMapID();
}

}  // namespace quintaro::M_GameData
