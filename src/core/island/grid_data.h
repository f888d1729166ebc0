#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/binder.h"

namespace quintaro {

/// The layers of the island. The numbers are saved.
enum class MapTileType { Ground, Road, Grass, Building, Role, Null };

/// What one cell of a layer holds. An item of several cells has a node on each.
struct GridNode {
    Cell pos{0, 0};
    /// The item's name; empty for no item.
    std::string value;
    /// Picks the picture's variant; negative for a mirrored item.
    int rIndex = 0;
    /// The item's main cell: the lower-left one of those it covers.
    Cell leftBottom{0, 0};

    bool IsNull() const { return value.empty(); }
    bool IsMainNode() const { return pos == leftBottom; }
    bool operator==(const GridNode&) const = default;
    void Bind(Binder& bind);
};

/// One layer of the island. It holds nothing outside the map: a cell there is empty, whatever an archive from
/// elsewhere lists, so that nothing which reads a layer has to bound it again.
class GridData {
public:
    /// The map's side in cells, from 0.
    static constexpr int kSide = 60;
    static bool InMap(Cell pos) { return pos.x >= 0 && pos.y >= 0 && pos.x < kSide && pos.y < kSide; }

    /// An empty node when the cell has none.
    GridNode Get(Cell pos) const;
    /// A node without a value clears the cell. A node outside the map, or of an item whose main cell is, is dropped.
    void Set(Cell pos, GridNode node);
    /// One cell of ground or road; an empty name clears it.
    void SetNode(Cell pos, const std::string& tileName, int rIndex);
    /// The rectangle from `mainPos`, each cell with a random variant; an empty name clears it.
    void SetNode(Cell mainPos, const std::string& value, Cell size, bool IsReverse);
    void Clear() { nodes_.clear(); }

    /// Column by column, from the bottom.
    std::vector<GridNode> Nodes() const;
    int CountCells(const std::string& value) const;
    int CountMainCells(const std::string& value) const;

    bool operator==(const GridData&) const = default;

private:
    std::map<Cell, GridNode> nodes_;
};

/// Saved as {"_nodeList": [node, ...]}, column by column.
void ReadField(const FieldSource& source, GridData& field);
void WriteField(FieldSink sink, const GridData& field);

}  // namespace quintaro
