#pragma once

#include <optional>
#include <vector>

#include "engine/base/grid.h"
#include "engine/base/math.h"

namespace quintaro {

/// The cells of the square ring at `distance` around `centre`, in the order in which the island searches them: first
/// the bottom and top rows, column by column, then the left and right columns, row by row. The rows are the first
/// `RingRowCount` (distance) cells.
std::vector<Cell> RingCells(Cell centre, int distance);
constexpr int RingRowCount(int distance) {
    return 2 * (2 * distance + 1);
}

/// One cell of the walk grid. The search's fields are left from the last search that reached the node.
struct PathGridNode {
    Cell pos;
    bool walkable = true;
    /// The stamp of the last search or walk that closed the node.
    int version = 0;
    /// The cost from the start of the search, in steps.
    float f = 0;
    /// The estimate of the cost that remains.
    float h = 0;
    /// `f` + `h`, which orders the open list.
    float g = 0;
    PathGridNode* preNode = nullptr;
    /// The walkable direct neighbours: left, right, below, above.
    std::vector<PathGridNode*> neighbors;
    /// Whether the node waits in the open list of the present search.
    bool open = false;
};

/// The cells on which characters walk, one node to a cell of the island, and the geometry of points on them.
/// Plane points are (x, z) of the world. Nodes keep their addresses for the grid's life.
class PathGrid {
public:
    PathGrid(int width, int height);
    PathGrid(const PathGrid&) = delete;
    PathGrid& operator=(const PathGrid&) = delete;

    int width() const { return nodes_.width(); }
    int height() const { return nodes_.height(); }
    /// Throws outside the grid.
    PathGridNode& operator[](Cell cell) { return nodes_[cell]; }
    const PathGridNode& operator[](Cell cell) const { return nodes_[cell]; }

    bool IsValidRange(int x, int y) const { return nodes_.Contains({x, y}); }
    bool IsWalkable(int x, int y) const { return IsValidRange(x, y) && nodes_[{x, y}].walkable; }
    void RefreshNeighbors(int x, int y);
    void RefreshAllNodeNeighbors();

    /// In cells, unrounded.
    Vec2 WorldToCell(Vec2 pos) const;
    /// Truncated towards zero, so that points less than a cell off the left or bottom edge land on the edge.
    Cell WorldToCellInt(Vec2 pos) const;
    /// Null off the grid.
    PathGridNode* GetNodeByWorldPos(Vec2 pos);
    Vec2 GetCellCenterWorld(int x, int y) const;
    Vec2 GetCellCenterWorld(Cell cell) const { return GetCellCenterWorld(cell.x, cell.y); }
    /// Whether a straight walk between the points crosses only walkable cells, both end cells included.
    bool CanDirectSee(Vec2 from, Vec2 to) const;
    /// The first walkable cell on the square rings 1 to 10 around the point's cell, never that cell itself; null when
    /// there is none.
    PathGridNode* GetNearestWalkableNode(Vec2 pos);

    Vec2 cellSize{1, 1};
    /// The outer corner of cell (0, 0).
    Vec2 leftBottom{0, 0};

private:
    Grid<PathGridNode> nodes_;
};

}  // namespace quintaro
