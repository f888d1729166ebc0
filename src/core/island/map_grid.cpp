/*
 * Converts between cells, points local to the grid and world points: `cellSize` scales the first
 * step, and the scene object's transform does the second.
 */
#include "core/island/map_grid.h"

namespace quintaro {

REGISTER_COMPONENT(MapGrid);

void MapGrid::Bind(Binder& bind) {
    bind.Field("cellSize", cellSize);
    bind.Field("mapWidth", mapWidth);
    bind.Field("mapHeight", mapHeight);
}

void MapGrid::Awake() {
    Instance = this;
    RefreshGridPos();
}

void MapGrid::RefreshGridPos() {
    // Half the map's extent is taken off: 10 by 10 cells of size 1 put the origin at (-5, -5).
    object()->SetLocalPosition(Vec3(-0.5f * cellSize * Vec2(mapWidth, mapHeight), 0));
}

Vec3 MapGrid::GetNodeCenterPos(float x, float y) const {
    // The added half leads from a cell's corner to its middle, so cell (2, 3) of size 1 gives
    // (2.5, 3.5).
    return {(Vec2(x, y) + 0.5f) * cellSize, 0};
}

Vec3 MapGrid::GetNodeCenterWorldPos(float x, float y) const {
    return GetWorldPos(GetNodeCenterPos(x, y));
}

Cell MapGrid::GetNodePos(Vec3 localPoint) const {
    const Vec2 cell = GetFloatNodePos(localPoint);
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

Vec2 MapGrid::GetFloatNodePos(Vec3 localPoint) const {
    return Vec2(localPoint) / cellSize;
}

Vec3 MapGrid::GetWorldPos(Vec3 localPoint) const {
    return object()->LocalToWorld(localPoint);
}

void MapGrid::RefreshGridLine() {
    gridLinesOutdated();
}

}  // namespace quintaro
