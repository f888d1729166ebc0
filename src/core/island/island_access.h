#pragma once

#include <string>

#include "core/island/grid_data.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Raised inside the write that they announce.
struct IslandSignals {
    Signal<Cell, MapTileType> mapDataChangeEvent;
    /// Name, type, count.
    Signal<const std::string&, MapTileType, int> onAddTileEvent;
    Signal<const std::string&> onRolePutChangeEvent;
    /// The player asked for the wish panel from outside the island, by a tap on the top bar's head.
    Signal<> wishListWanted;
    /// The island money changed. Nothing credits or spends it yet, so nothing raises this.
    Signal<> onMoneyChangeEvent;
};
IslandSignals& IslandEvents();

/// Edits the layers of the island that is shown. Each write raises its event, on which the player's island is marked
/// changed and written at the end of the frame.
namespace BHMapDao {

void SetGround(Cell pos, const std::string& tileName, int index);
void SetGround(const GridNode& node);
void SetRoad(Cell pos, const std::string& tileName, int index);
void SetRoad(const GridNode& node);
void SetGrass(Cell mainPos, const std::string& grassName, Cell size);
void DeleteGrass(Cell mainPos, Cell size);
void SetBuilding(Cell mainPos, const std::string& buildingName, Cell size, bool IsReverse);
void DeleteBuilding(Cell mainPos, Cell size);
/// One node of the building layer as it is, such as a main node with its mirror sign changed.
void SetBuildingNode(const GridNode& node);

}  // namespace BHMapDao

/// The player's own bag of items.
namespace BHTileDao {

void AddTile(const std::string& name, MapTileType type, int count);
/// Grants a reward: finds the item's layer, adds it, marks it new and unlocks it.
void AddTileWithoutType(const std::string& name, int count);
/// How many are placed on the island that is shown.
int GetUseCount(const std::string& name, MapTileType type);
/// How many are owned and not placed.
int GetLeftCount(const std::string& name, MapTileType type);

}  // namespace BHTileDao

namespace BHRoleDao {

/// Records whether a role stands on the island that is shown.
void PutRole(const std::string& roleName, bool value);

}  // namespace BHRoleDao
}  // namespace quintaro
