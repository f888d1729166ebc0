#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/island/map_config.h"
#include "engine/render/tile_layer.h"

namespace quintaro {

/// The four-bit mask of a corner point of the cell grid: 1 for the cell above right, 2 above left, 4 below left and 8
/// below right that `filled` answers true for, asked in that order.
template <class Filled>
int CornerMask(int x, int y, Filled filled) {
    int mask = 0;
    if (filled(Cell{x, y})) mask += 1;
    if (filled(Cell{x - 1, y})) mask += 2;
    if (filled(Cell{x - 1, y - 1})) mask += 4;
    if (filled(Cell{x, y - 1})) mask += 8;
    return mask;
}

/// The ripples at the island's two lower outer corners, one place a corner point; each shows with `percent` chance.
class GroundWaterManager final : public Component {
public:
    static inline Ref<GroundWaterManager> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    void SetTile(Cell corner, bool left);
    void RemoveTile(Cell corner);
    void ClearAll();
    /// Whether a ripple is recorded at the point, and whether it shows.
    bool Has(Cell corner) const { return _tileMap.contains(corner); }
    bool Shows(Cell corner) const;

    Ref<TileLayer> tiles;
    Picture leftPicture, rightPicture;
    float percent = 100;
    Vec2 anchorOffSet{0, 0};

private:
    std::map<Cell, bool> _tileMap;
};

/// Draws the island's ground on a dual grid, so that edges and corners come out smooth: a tile on every corner
/// point by the mask of the four cells around it, then seams where grounds meet and shore strips on the empty cells
/// next to the island. Build mode's ground brush (`GroundBrush`) paints on it.
class MapGroundManager final : public Component {
public:
    static inline Ref<MapGroundManager> Instance;
    static constexpr Cell kNoCell{-2147483647 - 1, 0};

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void RefreshAll();
    void RefreshCornerAtPos(Cell corner);
    void RefreshTopCornerAtPos(Cell cell);
    int GetCornerValue(Cell corner);
    /// The name of the first filled cell among (x, y), (x-1, y), (x-1, y-1), (x, y-1); empty for none.
    std::string GetCornerTileName(int x, int y) const;
    int GetTopCornerValue(Cell cell) const;
    void RefreshGroundCorners(Cell cell);
    void RefreshGroundTopCorners(Cell cell);
    /// Redraws a cell whose ground a tool changed, with the sea around it.
    void RemoveNode(Cell cell);

    Ref<TileLayer> cornerMap;
    Ref<TileLayer> topCornerMap;
    const std::vector<std::string>& tempList() const { return _tempList; }

private:
    std::vector<std::string> _tempList;
};

/// The ground of a cell, or nothing outside the map.
bool HasGroundAt(Cell cell);
/// Whether the cell lies on the map.
bool IsOnMap(Cell cell);
/// The world point at the middle of a cell.
Vec3 CellCentreOf(Cell cell);
/// A new random picture index of a painted cell.
int NewTileIndex();

}  // namespace quintaro
