/*
 * Derives the walk grid from the shown island's ground and building layers. Init builds it once;
 * later changes only raise a flag, and Update rebuilds the whole grid when it finds the flag set.
 */
#include "island/characters/walk_map.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/map_grid.h"
#include "core/util/ground_plane.h"

namespace quintaro {

REGISTER_COMPONENT(PathMap);

void PathMap::Awake() {
    Init();
}

void PathMap::Init() {
    if (_hasInit) return;
    _hasInit = true;
    RefreshGrid();
}

void PathMap::Start() {
    IslandEvents().mapDataChangeEvent.Connect(this, [this](Cell, MapTileType) { _needRefresh = true; });
}

void PathMap::Update() {
    if (!_needRefresh) return;
    _needRefresh = false;
    RefreshGrid();
}

void PathMap::RefreshGrid() {
    const MapGrid& grid = *MapGrid::Instance;
    // A new grid invalidates all pointers to the old nodes, so it is made only when the size
    // differs.
    if (!_pathGrid || _pathGrid->width() != grid.mapWidth || _pathGrid->height() != grid.mapHeight) {
        _pathGrid = std::make_unique<PathGrid>(grid.mapWidth, grid.mapHeight);
    }
    _pathGrid->cellSize = grid.cellSize * grid.object()->worldScale().x;
    // Index -0.5 lies half a cell before the centre of cell 0, hence on the outer corner.
    _pathGrid->leftBottom = VectorIntExtend::ToXYPlane(grid.GetWorldPos(grid.GetNodeCenterPos(-0.5f, -0.5f)));

    const BHMapEntity& map = VIdideData::Shown().map;
    for (int x = 0; x < grid.mapWidth; ++x) {
        for (int y = 0; y < grid.mapHeight; ++y) {
            (*_pathGrid)[{x, y}].walkable = !map.ground.Get({x, y}).IsNull() && map.building.Get({x, y}).IsNull();
        }
    }
    // Runs after the loop because each list reads the flags of the cells around it.
    _pathGrid->RefreshAllNodeNeighbors();
}

bool PathMap::IsWalkable(Vec2 pos) const {
    const PathGridNode* node = _pathGrid->GetNodeByWorldPos(pos);
    return node && node->walkable;
}

}  // namespace quintaro
