/*
 * Keeps one scene object for each main node of a layer, in a map keyed by the main cell. A rebuild
 * reads the whole grid; later edits go through SetItemAtPos, MoveNode and RemoveNode, which change
 * the map and the objects but leave writing the grid to their callers. Init has to run first,
 * since the grid is reached through the function it stores.
 */
#include "island/items/item_renderer.h"

#include "core/island/island_access.h"
#include "core/island/map_grid.h"
#include "engine/engine.h"
#include "island/roles/role_layer.h"

namespace quintaro {

REGISTER_COMPONENT(MapItemRenderer);

void MapItemRenderer::Bind(Binder& bind) {
    bind.Field("itemTemplate", itemTemplate);
    bind.Field("sortingOrder", sortingOrder);
    bind.Field("GroundsortingOrder", GroundsortingOrder);
}

void MapItemRenderer::Init(std::function<const GridData&()> dataProxy, bool isGrass) {
    _dataProxy = std::move(dataProxy);
    _isGrass = isGrass;
    RefreshAll();
}

const MapItemInfo* MapItemRenderer::GetItemDesign(const std::string& name) const {
    return _isGrass ? MapConfig::instance().GetGrassByName(name) : MapConfig::instance().GetBuildingByName(name);
}

Ref<AMapItem> MapItemRenderer::MakeItem(const MapItemInfo& info) {
    const Ref<Object> copy = Instantiate(itemTemplate, object());
    // The copy stays hidden while it is set up; RefreshAll switches it on once it is placed.
    copy->SetActive(false);
    const Ref<AMapItem> item = copy->Get<AMapItem>();
    item->Setup(info);
    return item;
}

void MapItemRenderer::RefreshAll() {
    for (const auto& [cell, item] : _nowNodes) {
        if (item) Destroy(item->object());
    }
    _nowNodes.clear();
    // Collected first and deleted afterwards, so the walk over the nodes is over before one is
    // removed. An unknown name has no configured size, so each of its cells is cleared as a 1 by 1
    // rectangle.
    std::vector<Cell> unknown;
    for (const GridNode& node : data().Nodes()) {
        if (!GetItemDesign(node.value)) unknown.push_back(node.pos);
    }
    for (const Cell cell : unknown) {
        if (_isGrass) {
            BHMapDao::DeleteGrass(cell, {1, 1});
        } else {
            BHMapDao::DeleteBuilding(cell, {1, 1});
        }
    }
    for (const GridNode& node : data().Nodes()) {
        if (!node.IsMainNode()) continue;
        // Dereferencing the design relies on the pass above having removed nodes without one.
        const Ref<AMapItem> item = MakeItem(*GetItemDesign(node.value));
        // Each rebuilt item is mirrored as its own main node says, whatever the bag's mirror button last chose.
        if (!_isGrass) item->isReverse = node.rIndex < 0;
        SetItemAtPos(item, node.pos);
        item->object()->SetActive(true);
    }
}

void MapItemRenderer::ShowItemToPos(AMapItem& item, Cell p, bool) {
    item.pos = p;
    item.Init(item.isDownLayer ? GroundsortingOrder : sortingOrder);
    item.object()->name = std::to_string(p.x) + "_" + std::to_string(p.y);
    item.ShowMirrored(item.isReverse);
    if (const GridNode& node = data().Get(p); node.value == item.itemName) item.ShowVariant(node.rIndex);
    const Vec2 cell = MapGrid::Instance->cellSize;
    // A 3 by 2 item at (4, 6) is centred at 5.5 cells across and 7 up.
    item.object()->SetLocalPosition({cell.x * (p.x + item.size.x * 0.5f), cell.y * (p.y + item.size.y * 0.5f), 0});
}

void MapItemRenderer::SetItemAtPos(Ref<AMapItem> item, Cell nodePos) {
    ShowItemToPos(*item, nodePos, false);
    _nowNodes[nodePos] = item;
}

Ref<AMapItem> MapItemRenderer::GetItem(Cell pos) const {
    const auto found = _nowNodes.find(pos);
    return found == _nowNodes.end() ? nullptr : found->second;
}

// The cell is free in the map at once, although the object may live on until its delete motion
// ends.
void MapItemRenderer::RemoveNode(Cell pos) {
    const auto found = _nowNodes.find(pos);
    if (found == _nowNodes.end()) return;
    const Ref<AMapItem> item = found->second;
    _nowNodes.erase(found);
    if (item) item->Delete();
    RoleLayer::Reactions().buildDeleted();
}

void MapItemRenderer::MoveNode(Cell oldPos, Cell newPos) {
    const auto found = _nowNodes.find(oldPos);
    if (found == _nowNodes.end()) return;
    const Ref<AMapItem> item = found->second;
    _nowNodes.erase(found);
    if (item) SetItemAtPos(item, newPos);
}

}  // namespace quintaro
