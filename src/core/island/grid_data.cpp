/*
 * Stores a layer as a map from cell to node, where a missing cell is an empty one. Both SetNode
 * forms and loading go through Set, so its checks hold for whatever is stored. Saving lists the
 * nodes back out through LayerList.
 */
#include "core/island/grid_data.h"

#include <algorithm>
#include <limits>

#include "engine/base/random.h"

namespace quintaro {

GridNode GridData::Get(Cell pos) const {
    const auto node = nodes_.find(pos);
    return node == nodes_.end() ? GridNode() : node->second;
}

void GridData::Set(Cell pos, GridNode node) {
    if (!InMap(pos)) return;
    // Such a node also erases what the cell held before, whereas a position outside the map
    // changes nothing.
    if (node.IsNull() || !InMap(node.leftBottom)) {
        nodes_.erase(pos);
    } else {
        nodes_[pos] = std::move(node);
    }
}

void GridData::SetNode(Cell pos, const std::string& tileName, int rIndex) {
    // The main cell stays at its default (0, 0), so IsMainNode fails for these nodes elsewhere;
    // they are counted with CountCells.
    Set(pos, {pos, tileName, rIndex});
}

void GridData::SetNode(Cell mainPos, const std::string& value, Cell size, bool IsReverse) {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Cell pos = mainPos + Cell{x, y};
            const int variant = Random::Looks().Range(0, std::numeric_limits<int>::max());
            // Every cell points back to the same main cell: a 2 by 1 item at (5, 5) fills (5, 5)
            // and (6, 5), both with main cell (5, 5).
            Set(pos, {pos, value, IsReverse ? -variant : variant, mainPos});
        }
    }
}

std::vector<GridNode> GridData::Nodes() const {
    std::vector<GridNode> nodes;
    for (const auto& [pos, node] : nodes_) nodes.push_back(node);
    return nodes;
}

int GridData::CountCells(const std::string& value) const {
    return static_cast<int>(
        std::ranges::count_if(nodes_, [&](const auto& entry) { return entry.second.value == value; }));
}

int GridData::CountMainCells(const std::string& value) const {
    return static_cast<int>(std::ranges::count_if(
        nodes_, [&](const auto& entry) { return entry.second.value == value && entry.second.IsMainNode(); }));
}

void GridNode::Bind(Binder& bind) {
    bind.Field("pos", pos);
    bind.Field("value", value);
    bind.Field("rIndex", rIndex);
    bind.Field("leftBottom", leftBottom);
}

namespace {

/// A layer in its saved form.
struct LayerList {
    std::vector<GridNode> _nodeList;

    void Bind(Binder& bind) { bind.Field("_nodeList", _nodeList); }
};

}  // namespace

void ReadField(const FieldSource& source, GridData& field) {
    LayerList layer;
    ReadField(source, layer);
    // Cleared only once the list has been read, so a read that throws leaves the layer as it was,
    // and no old cell survives a successful one.
    field.Clear();
    for (const GridNode& node : layer._nodeList) field.Set(node.pos, node);
}

void WriteField(FieldSink sink, const GridData& field) {
    WriteField(sink, LayerList{field.Nodes()});
}

}  // namespace quintaro
