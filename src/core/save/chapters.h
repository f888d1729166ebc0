#pragma once

#include "core/save/saved_key.h"

/// The chapters ("maps") of the world map, counted from 0, and the one that is shown.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt GameMapID{"dader3_GameMapID"};
inline constexpr SavedFlag GameMapLoadToTop{"dader3_GameMapLoadToTop"};
inline constexpr SavedInt MapIndex{"Dader3_MapIndex"};
inline constexpr SavedInt PreLevelInMap{"PreLevelInMap"};
}  // namespace keys

/// Always a chapter that exists.
int GameMapID();
void SetGameMapID(int mapId);
inline bool IsMapLoadToTop() {
    return keys::GameMapLoadToTop.Get();
}
inline void SetIsMapLoadToTop(bool value) {
    keys::GameMapLoadToTop.Set(value);
}
inline int getMapIndex() {
    return keys::MapIndex.Get();
}
inline void setMapIndex(int value) {
    keys::MapIndex.Set(value);
}
inline int getPreLevelInMap(int mapId) {
    return keys::PreLevelInMap[mapId].Get();
}
/// `count` is the number of levels in the chapter before.
void setPreLevelInMap(int mapId, int count);

/// The last chapter for a level beyond them all.
int GetMapIdFromMapLevel(int level);
int TotalLevelCountBefore(int mapId);
int GetLevelCountFromLevel(int level);
/// The level's place in its chapter, from 0.
int GetBtnIndexFromLevel(int level);
bool IsFirstLevelInMap(int level);
/// Whether the level last played lies in the chapter that is shown.
bool IsPlayedInCurrentMap();

}  // namespace quintaro::M_GameData
