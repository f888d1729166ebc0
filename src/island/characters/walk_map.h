#pragma once

#include <memory>

#include "core/util/singletons.h"
#include "island/characters/walk_grid.h"

namespace quintaro {

/// The walk grid of the island on the screen: a cell is walkable where it has ground and no building. The grid follows
/// the island's changes at the next frame, once however many came, and keeps its nodes while its size stays.
class PathMap : public ASingleton<PathMap> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Init();
    /// Builds the grid afresh from the island grid and the island's layers.
    void RefreshGrid();
    /// Absent before the first refresh, which needs the island grid.
    PathGrid* pathGrid() const { return _pathGrid.get(); }
    /// False off the grid.
    bool IsWalkable(Vec2 pos) const;
    Vec2 GetCellCenterWorld(int x, int y) const { return _pathGrid->GetCellCenterWorld(x, y); }

private:
    std::unique_ptr<PathGrid> _pathGrid;
    bool _hasInit = false;
    bool _needRefresh = false;
};

}  // namespace quintaro
