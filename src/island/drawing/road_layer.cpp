/*
 * Draws each road cell as a centre piece plus arms, one layer slot a piece, from the road data of
 * the shown island. `RefreshAll` first empties cells with unknown roads and then draws the rest;
 * after a single change, `RemoveNode` redraws the surroundings, so the data has to be changed
 * before it is called.
 */
#include "island/drawing/road_layer.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/map_grid.h"
#include "engine/engine.h"
#include "island/drawing/ground_layer.h"
#include "island/drawing/tile_hash.h"

namespace quintaro {

REGISTER_COMPONENT(MapRoadManager);

namespace {

enum Arm { kCentre, kUp, kDown, kLeft, kRight, kArms };
// Indexed by `Arm`, as `tilesSet` is, so the orders have to agree.
constexpr Cell kArmSteps[kArms] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};

const GridData& Roads() {
    return VIdideData::Shown().map.road;
}

}  // namespace

void MapRoadManager::Bind(Binder& bind) {
    bind.Field("map", map);
    bind.Field("canInBorder", canInBorder);
}

void MapRoadManager::Awake() {
    Instance = this;
}

void MapRoadManager::Start() {
    RefreshAll();
}

void MapRoadManager::RefreshAll() {
    ClearAllRoads();
    std::vector<Cell> unknown;
    for (const GridNode& node : Roads().Nodes()) {
        if (!MapConfig::instance().GetRoadTile(node.value)) unknown.push_back(node.pos);
    }
    for (const Cell cell : unknown) BHMapDao::SetRoad(cell, "", 0);
    for (const GridNode& node : Roads().Nodes()) DrawCell(node.pos);
}

void MapRoadManager::DrawCell(Cell cell) {
    // Clearing comes first so that a removed road or a lost arm leaves no tile behind.
    for (int arm = 0; arm < kArms; ++arm) map->Set(cell, arm, {});
    const MapItemInfo* road = MapConfig::instance().GetRoadTile(Roads().Get(cell).value);
    if (!road) return;
    for (int arm = 0; arm < kArms && arm < SizeOf(road->tilesSet); ++arm) {
        if (arm != kCentre && Roads().Get(cell + kArmSteps[arm]).IsNull()) continue;
        const auto& variants = road->tilesSet[arm].tiles;
        if (!variants.empty()) map->Set(cell, arm, variants[TileVariant(cell.x, cell.y, SizeOf(variants))]);
    }
}

void MapRoadManager::RemoveNode(Cell cell) {
    // The first step is the cell itself; diagonal cells share no arm with it.
    for (const Cell step : kArmSteps) DrawCell(cell + step);
}

}  // namespace quintaro
