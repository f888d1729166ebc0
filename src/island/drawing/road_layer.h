#pragma once

#include <string>

#include "core/island/map_config.h"
#include "engine/render/tile_layer.h"
#include "island/tools/mouse_dispatch.h"

namespace quintaro {

/// Draws the roads, one item a cell, and is the road brush of build mode. A road cell is drawn by its rule: its centre
/// and an arm toward each neighbour that holds a road, a variant picked by the place.
class MapRoadManager final : public Component, public IMouseHandler {
public:
    static inline Ref<MapRoadManager> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void RefreshAll();
    void ClearAllRoads() { map->ClearAll(); }
    /// Redraws after another tool cleared the cell.
    void RemoveNode(Cell cell);
    void SetNode(Cell cell, const std::string& tileName, int rIndex);
    void EnableEdit(bool value);
    void OnSetRoad(Cell cell);

    bool CanMoveCamera() override { return false; }
    void OnMouseBeginDrag(const PointerEvent&) override { _hasDrag = true; }
    void OnMouseDrag(const PointerEvent& event) override;
    void OnMouseClickUp(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }

    Ref<TileLayer> map;
    const MapItemInfo* tile = nullptr;
    /// Whether a road may lie on a ground cell next to the sea.
    bool canInBorder = false;

private:
    /// Draws a cell and the neighbours whose arms it changes.
    void DrawAround(Cell cell);
    void DrawCell(Cell cell);
    void DoClick(const PointerEvent& event);

    Cell _lastPos{-2147483647 - 1, 0};
    bool _needEndEdit = false;
    bool _hasDrag = false;
};

}  // namespace quintaro
