#pragma once

#include "core/island/grid_data.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Turns the island's cells into positions and back. Its local origin is the lower-left corner of cell (0, 0), and it
/// centres the island on its parent.
class MapGrid : public Component {
public:
    static constexpr int kIslandSide = GridData::kSide;
    static inline Ref<MapGrid> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    void RefreshGridPos();
    /// Fractional cells give points between centres.
    Vec3 GetNodeCenterPos(float x, float y) const;
    Vec3 GetNodeCenterWorldPos(float x, float y) const;
    /// Truncates towards zero.
    Cell GetNodePos(Vec3 localPoint) const;
    Vec2 GetFloatNodePos(Vec3 localPoint) const;
    Vec3 GetWorldPos(Vec3 localPoint) const;
    /// Asks the overlay of grid lines to redraw.
    void RefreshGridLine();

    Vec2 cellSize{1, 1};
    int mapWidth = kIslandSide;
    int mapHeight = kIslandSide;
    Signal<> gridLinesOutdated;
};

}  // namespace quintaro
