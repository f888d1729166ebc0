#pragma once

#include <string>

#include "core/island/map_config.h"
#include "engine/render/tile_layer.h"

namespace quintaro {

/// Draws the roads, one item a cell; build mode's road brush (`RoadBrush`) paints on it. A road cell is drawn by its
/// rule: its centre and an arm toward each neighbour that holds a road, a variant picked by the place.
class MapRoadManager final : public Component {
public:
    static inline Ref<MapRoadManager> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void RefreshAll();
    void ClearAllRoads() { map->ClearAll(); }
    /// Redraws a cell whose road a tool changed, and the neighbours whose arms it changes.
    void RemoveNode(Cell cell);

    Ref<TileLayer> map;
    /// Whether a road may lie on a ground cell next to the sea.
    bool canInBorder = false;

private:
    void DrawCell(Cell cell);
};

}  // namespace quintaro
