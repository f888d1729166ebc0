/*
 * Edits the island and the player's bag, and raises the matching signal of IslandEvents once a
 * write is done. Layers and placed roles belong to VIdideData::Shown(), while owned items come
 * from VIdideData::Data(); GetLeftCount sets one against the other. Map edits pass through SetCell
 * for a single node or SetArea for a rectangle.
 */
#include "core/island/island_access.h"

#include <algorithm>

#include "core/island/island_store.h"
#include "core/island/map_config.h"

namespace quintaro {
namespace {

using enum MapTileType;

/// Null for a type that has no layer.
GridData* LayerOf(MapTileType type) {
    BHMapEntity& map = VIdideData::Shown().map;
    switch (type) {
        case Ground: return &map.ground;
        case Road: return &map.road;
        case Grass: return &map.grass;
        case Building: return &map.building;
        default: return nullptr;
    }
}

void SetCell(MapTileType type, const GridNode& node) {
    // The layer is not checked for null, so the type must be one of the four that have a layer.
    // The event follows the write, so listeners find the new state, and it is raised even when Set
    // turns the node away.
    LayerOf(type)->Set(node.pos, node);
    IslandEvents().mapDataChangeEvent(node.pos, type);
}

void SetArea(MapTileType type, Cell mainPos, const std::string& name, Cell size, bool isMirrored) {
    LayerOf(type)->SetNode(mainPos, name, size, isMirrored);
    // One event, carrying the main cell, stands for the whole rectangle.
    IslandEvents().mapDataChangeEvent(mainPos, type);
}

MapTileType TypeOfReward(const std::string& name) {
    // The bag's own entry decides first, then the configuration; a name that neither knows is
    // filed as a building.
    MapTileType type = VIdideData::Data().tileBag.GetTileTypeByName(name);
    if (type == Null) type = MapConfig::instance().GetTypeByName(name);
    return type == Null ? Building : type;
}

}  // namespace

IslandSignals& IslandEvents() {
    return PerRun<IslandSignals>();
}

namespace BHMapDao {

void SetGround(Cell pos, const std::string& tileName, int index) {
    SetCell(Ground, {pos, tileName, index});
}

void SetGround(const GridNode& node) {
    SetCell(Ground, node);
}

void SetBuildingNode(const GridNode& node) {
    SetCell(Building, node);
}

void SetRoad(Cell pos, const std::string& tileName, int index) {
    SetCell(Road, {pos, tileName, index});
}

void SetRoad(const GridNode& node) {
    SetCell(Road, node);
}

void SetGrass(Cell mainPos, const std::string& grassName, Cell size) {
    SetArea(Grass, mainPos, grassName, size, false);
}

void DeleteGrass(Cell mainPos, Cell size) {
    // The empty name makes each node null, so Set erases every cell of the rectangle.
    SetArea(Grass, mainPos, {}, size, false);
}

void SetBuilding(Cell mainPos, const std::string& buildingName, Cell size, bool IsReverse) {
    SetArea(Building, mainPos, buildingName, size, IsReverse);
}

void DeleteBuilding(Cell mainPos, Cell size) {
    SetArea(Building, mainPos, {}, size, false);
}

}  // namespace BHMapDao

namespace BHTileDao {

void AddTile(const std::string& name, MapTileType type, int count) {
    VIdideData::Data().tileBag.AddTile(name, type, count);
    IslandEvents().onAddTileEvent(name, type, count);
}

void AddTileWithoutType(const std::string& name, int count) {
    BHArchiveEntity& archive = VIdideData::Data();
    const MapTileType type = TypeOfReward(name);
    archive.tileBag.AddTile(name, type, count);
    // Has to come before the unlocking, since SetTileShowNew refuses New for an unlocked item. An
    // item unlocked by an earlier grant thus keeps its marker.
    archive.tileBag.SetTileShowNew(name, type, NewMarker::New);
    archive.tileBag.SetTileUnlock(name, type, true);
    const auto freeSlot = std::ranges::find(archive.NewGetName, "");
    // With all three slots taken the name is not listed, but the item is still in the bag.
    if (freeSlot != archive.NewGetName.end()) *freeSlot = name;
    IslandEvents().onAddTileEvent(name, type, count);
}

int GetUseCount(const std::string& name, MapTileType type) {
    const GridData* layer = LayerOf(type);
    if (!layer) return 0;
    // Ground and road count by cell. Other items have a node on each cell they cover, so only main
    // nodes count: a 2 by 3 building has six nodes and counts once.
    return type == Ground || type == Road ? layer->CountCells(name) : layer->CountMainCells(name);
}

int GetLeftCount(const std::string& name, MapTileType type) {
    // Held at zero when more are placed than owned: 2 owned and 3 placed give 0, not -1.
    return std::max(VIdideData::Data().tileBag.GetTotalCount(name, type) - GetUseCount(name, type), 0);
}

}  // namespace BHTileDao

void BHRoleDao::PutRole(const std::string& roleName, bool value) {
    RoleBagEntity& roles = VIdideData::Shown().roleBag;
    // Does nothing for a role already present, and makes sure that GetRole below finds one. A role
    // first added here is not marked new, unlike one added by name alone.
    roles.AddRole(RoleEntity{.name = roleName});
    roles.GetRole(roleName)->hasPut = value;
    IslandEvents().onRolePutChangeEvent(roleName);
}

}  // namespace quintaro
