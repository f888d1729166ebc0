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

/// One layer of the island.
class GridData {
public:
    /// An empty node when the cell has none.
    GridNode Get(Cell pos) const;
    /// A node without a value clears the cell.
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
