/*
 * Turns the ground data of the shown island into tiles on three layers: ground pictures on corner
 * points, seams and shore strips on cells, and ripples below the island. The data is read afresh
 * at each redraw, so a tool has to change it first and then call `RemoveNode`, which serves
 * painted and cleared cells alike. The corner pass decides the ripples, because it already knows
 * the mask of each point. `RefreshAll` redraws everything and also empties cells whose ground the
 * configuration does not know.
 */
#include "island/drawing/ground_layer.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/map_grid.h"
#include "engine/engine.h"
#include "island/drawing/sea_mesh.h"

namespace quintaro {

REGISTER_COMPONENT(GroundWaterManager);
REGISTER_COMPONENT(MapGroundManager);

namespace {

constexpr int kMostTileIndex = 2147483647;
/// Slots of the seam and shore layer.
enum TopSlot { kSeam, kTop, kDown, kLeft, kRight, kTopSlots };

const GridData& Ground() {
    return VIdideData::Shown().map.ground;
}

/// A cell whose name no ground of the configuration has is left out of drawing.
const MapItemInfo* GroundOf(const std::string& name) {
    return name.empty() ? nullptr : MapConfig::instance().GetGroundTile(name);
}

}  // namespace

bool IsOnMap(Cell cell) {
    const Ref<MapGrid> grid = MapGrid::Instance;
    // Before a grid exists, the default side length stands in for its size.
    const int width = grid ? grid->mapWidth : MapGrid::kIslandSide,
              height = grid ? grid->mapHeight : MapGrid::kIslandSide;
    return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
}

bool HasGroundAt(Cell cell) {
    return IsOnMap(cell) && !Ground().Get(cell).IsNull();
}

Vec3 CellCentreOf(Cell cell) {
    return MapGrid::Instance->GetNodeCenterWorldPos(static_cast<float>(cell.x), static_cast<float>(cell.y));
}

int NewTileIndex() {
    return Random::Range(0, kMostTileIndex);
}

void GroundWaterManager::Bind(Binder& bind) {
    bind.Field("tiles", tiles);
    bind.Field("leftPicture", leftPicture);
    bind.Field("rightPicture", rightPicture);
    bind.Field("percent", percent);
    bind.Field("anchorOffSet", anchorOffSet);
}

void GroundWaterManager::Awake() {
    Instance = this;
}

void GroundWaterManager::SetTile(Cell corner, bool left) {
    RemoveTile(corner);
    // Each call rolls anew, so redrawing a corner can change whether its ripple shows. A failed
    // roll is recorded as false: `Has` then answers true and `Shows` false.
    const bool shows = Random::Looks().Range(0, 100) < percent;
    _tileMap[corner] = shows;
    // The offset moves the tile alone, while the record stays under the corner itself. The casts
    // cut off fractions, so 1.5 shifts by 1; `RemoveTile` has to compute the same place to clear
    // it.
    const Cell at{corner.x + static_cast<int>(anchorOffSet.x), corner.y + static_cast<int>(anchorOffSet.y)};
    tiles->Set(at, 0, shows ? (left ? leftPicture : rightPicture) : Picture());
}

void GroundWaterManager::RemoveTile(Cell corner) {
    if (_tileMap.erase(corner) == 0) return;
    tiles->Set({corner.x + static_cast<int>(anchorOffSet.x), corner.y + static_cast<int>(anchorOffSet.y)}, 0, {});
}

void GroundWaterManager::ClearAll() {
    _tileMap.clear();
    tiles->ClearAll();
}

bool GroundWaterManager::Shows(Cell corner) const {
    const auto found = _tileMap.find(corner);
    return found != _tileMap.end() && found->second;
}

void MapGroundManager::Bind(Binder& bind) {
    bind.Field("cornerMap", cornerMap);
    bind.Field("topCornerMap", topCornerMap);
}

void MapGroundManager::Awake() {
    Instance = this;
}

void MapGroundManager::Start() {
    RefreshAll();
}

void MapGroundManager::RefreshAll() {
    cornerMap->ClearAll();
    topCornerMap->ClearAll();
    if (GroundWaterManager::Instance) GroundWaterManager::Instance->ClearAll();
    // Collected first and emptied afterwards, since `SetGround` changes the data that the loop
    // walks over.
    std::vector<Cell> unknown;
    for (const GridNode& node : Ground().Nodes()) {
        if (!GroundOf(node.value)) unknown.push_back(node.pos);
    }
    for (const Cell cell : unknown) BHMapDao::SetGround(cell, "", 0);
    const Ref<MapGrid> grid = MapGrid::Instance;
    // Corner points include the far edges: a map 10 cells wide has 11 points a row. The cell pass
    // below stops one earlier.
    for (int x = 0; x <= grid->mapWidth; ++x) {
        for (int y = 0; y <= grid->mapHeight; ++y) RefreshCornerAtPos({x, y});
    }
    for (int x = 0; x < grid->mapWidth; ++x) {
        for (int y = 0; y < grid->mapHeight; ++y) RefreshTopCornerAtPos({x, y});
    }
}

int MapGroundManager::GetCornerValue(Cell corner) {
    // Besides the mask, the call leaves the distinct ground names around the corner in
    // `_tempList`, in the order `CornerMask` asks. The next call overwrites them. Ground above
    // right and below right gives 1 + 8 = 9.
    _tempList.clear();
    return CornerMask(corner.x, corner.y, [this](Cell cell) {
        if (!IsOnMap(cell)) return false;
        const std::string& name = Ground().Get(cell).value;
        if (name.empty()) return false;
        if (std::ranges::find(_tempList, name) == _tempList.end()) _tempList.push_back(name);
        return true;
    });
}

void MapGroundManager::RefreshCornerAtPos(Cell corner) {
    const Ref<GroundWaterManager> water = GroundWaterManager::Instance;
    const int mask = GetCornerValue(corner);
    // Where grounds meet, the first name supplies the picture, while the mask counts filled cells
    // of every ground. This relies on `GetCornerValue` having just filled the list.
    const MapItemInfo* tile = _tempList.empty() ? nullptr : GroundOf(_tempList.front());
    if (!tile) {
        cornerMap->Set(corner, 0, {});
        if (water) water->RemoveTile(corner);
        return;
    }
    // The picture index comes from the cell above right of the point. Points on the far edges have
    // no such cell and use 0.
    const int rIndex = IsOnMap(corner) ? Ground().Get(corner).rIndex : 0;
    const Picture picture = tile->GetMapTile(mask, rIndex);
    cornerMap->Set(corner, 0, picture);
    if (!water) return;
    // Mask 1 means that only the cell above right is filled, which is a lower left outer corner;
    // mask 2 is its mirror image at the lower right. Any other mask drops a ripple left from
    // before.
    if (picture && mask == 1) return water->SetTile(corner, true);
    if (picture && mask == 2) return water->SetTile(corner, false);
    water->RemoveTile(corner);
}

std::string MapGroundManager::GetCornerTileName(int x, int y) const {
    for (const Cell cell : {Cell{x, y}, Cell{x - 1, y}, Cell{x - 1, y - 1}, Cell{x, y - 1}}) {
        if (IsOnMap(cell) && !Ground().Get(cell).IsNull()) return Ground().Get(cell).value;
    }
    return {};
}

int MapGroundManager::GetTopCornerValue(Cell cell) const {
    if (!HasGroundAt(cell)) return 0;
    const std::string& n = Ground().Get(cell).value;
    // The lower left corner is not compared: its lookup asks this very cell first, so it always
    // yields the cell's own name. The other three are never empty, as this cell is among the four
    // that each one asks.
    const std::string a = GetCornerTileName(cell.x + 1, cell.y + 1), b = GetCornerTileName(cell.x, cell.y + 1),
                      c = GetCornerTileName(cell.x + 1, cell.y);
    const bool an = a == n, bn = b == n, cn = c == n;
    // The seam value by which of the three corner names differ from the cell's own.
    if (an && bn) return cn ? 0 : 12;
    // If only `b` differs the value is 3, and if only `a` differs it is 9. Where two or three
    // differ, the value also depends on which of them match one another: with all three different
    // from `n` but equal to each other it is 6.
    if (an) return cn ? 3 : 15;
    if (bn) return cn ? 9 : (a == c ? 5 : 13);
    if (cn) return a == b ? 10 : 11;
    if (a == b) return c == a ? 6 : 14;
    return c == a ? 7 : 15;
}

void MapGroundManager::RefreshTopCornerAtPos(Cell cell) {
    const ComplexGroundCornerSetting& set = MapConfig::instance().complexGroundCornerSet;
    const int value = GetTopCornerValue(cell);
    // A value beyond the configured list, or an entry without tiles, gives an empty picture, which
    // clears the slot.
    const auto first = [&](int v) {
        return v < SizeOf(set.complexCorner) && !set.complexCorner[v].tiles.empty() ? set.complexCorner[v].tiles[0]
                                                                                    : Picture();
    };
    topCornerMap->Set(cell, kSeam, first(value));
    const bool ground = HasGroundAt(cell);
    const auto border = [&](TopSlot slot, Cell neighbour, int bit, Picture picture) {
        // Strips lie on empty cells, and a neighbour without ground has the value 0 and so adds
        // none. For example, a neighbour above with value 12 contains bit 4, so this cell gets the
        // top strip. Slots without a strip are written empty to remove an earlier one.
        topCornerMap->Set(cell, slot, !ground && (GetTopCornerValue(neighbour) & bit) ? picture : Picture());
    };
    border(kTop, {cell.x, cell.y + 1}, 4, set.top);
    border(kDown, {cell.x, cell.y - 1}, 1, set.down);
    border(kLeft, {cell.x - 1, cell.y}, 8, set.left);
    border(kRight, {cell.x + 1, cell.y}, 2, set.right);
}

void MapGroundManager::RefreshGroundCorners(Cell cell) {
    // The four points that the cell touches: cell (3, 4) touches (3, 4), (4, 4), (4, 5) and (3,
    // 5).
    for (const Cell corner : {cell, Cell{cell.x + 1, cell.y}, Cell{cell.x + 1, cell.y + 1}, Cell{cell.x, cell.y + 1}})
        RefreshCornerAtPos(corner);
    RefreshGroundTopCorners(cell);
}

void MapGroundManager::RefreshGroundTopCorners(Cell cell) {
    // A seam value reads cells up to one step away, diagonals included, so the cells around the
    // changed one are redrawn with it.
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const Cell around{cell.x + i, cell.y + j};
            if (IsOnMap(around)) RefreshTopCornerAtPos(around);
        }
    }
}

void MapGroundManager::RemoveNode(Cell cell) {
    RefreshGroundCorners(cell);
    if (IslandMeshCreator::Instance) IslandMeshCreator::Instance->RefreshGroundNode(cell);
}

}  // namespace quintaro
