/*
 * Keeps the walkable cells with their links and answers questions about plane points: which cell
 * holds a point, whether a straight line is clear, which free cell is near. The neighbour lists
 * are derived from the walkable flags, so they must be refreshed after a flag changes. Cells off
 * the grid count as not walkable.
 */
#include "island/characters/walk_grid.h"

#include <algorithm>
#include <cmath>

namespace quintaro {
namespace {

constexpr int kNearestRings = 10;
/// Far beyond any grid, and safe to truncate.
constexpr float kFarCells = 1e6f;

int TruncToInt(float cells) {
    return static_cast<int>(std::clamp(cells, -kFarCells, kFarCells));
}

}  // namespace

std::vector<Cell> RingCells(Cell centre, int distance) {
    std::vector<Cell> cells;
    for (int x = centre.x - distance; x <= centre.x + distance; ++x) {
        cells.push_back({x, centre.y - distance});
        cells.push_back({x, centre.y + distance});
    }
    // The corners belong to the rows, so the columns leave out both ends: distance 1 gives 6 cells
    // in rows and 2 in columns. Distance 0 gives the centre twice.
    for (int y = centre.y - distance + 1; y <= centre.y + distance - 1; ++y) {
        cells.push_back({centre.x - distance, y});
        cells.push_back({centre.x + distance, y});
    }
    return cells;
}

PathGrid::PathGrid(int width, int height) : nodes_(width, height) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) nodes_[{x, y}].pos = {x, y};
    }
}

void PathGrid::RefreshNeighbors(int x, int y) {
    PathGridNode& node = nodes_[{x, y}];
    node.neighbors.clear();
    for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
        const Cell next = node.pos + step;
        // The node's own flag is not tested, so a blocked cell still lists the ways off it.
        if (IsWalkable(next.x, next.y)) node.neighbors.push_back(&nodes_[next]);
    }
}

void PathGrid::RefreshAllNodeNeighbors() {
    for (int x = 0; x < width(); ++x) {
        for (int y = 0; y < height(); ++y) RefreshNeighbors(x, y);
    }
}

Vec2 PathGrid::WorldToCell(Vec2 pos) const {
    return (pos - leftBottom) / cellSize;
}

Cell PathGrid::WorldToCellInt(Vec2 pos) const {
    const Vec2 cell = WorldToCell(pos);
    return {TruncToInt(cell.x), TruncToInt(cell.y)};
}

PathGridNode* PathGrid::GetNodeByWorldPos(Vec2 pos) {
    const Cell cell = WorldToCellInt(pos);
    return nodes_.Contains(cell) ? &nodes_[cell] : nullptr;
}

Vec2 PathGrid::GetCellCenterWorld(int x, int y) const {
    return leftBottom + cellSize * (Vec2(x, y) + 0.5f);
}

bool PathGrid::CanDirectSee(Vec2 from, Vec2 to) const {
    const Vec2 left = WorldToCell(from.x <= to.x ? from : to);
    const Vec2 right = WorldToCell(from.x <= to.x ? to : from);
    const int leftColumn = TruncToInt(left.x);
    const int rightColumn = TruncToInt(right.x);

    if (leftColumn == rightColumn) {
        const int top = TruncToInt(std::max(left.y, right.y));
        for (int row = TruncToInt(std::min(left.y, right.y)); row <= top; ++row) {
            if (!IsWalkable(leftColumn, row)) return false;
        }
        return true;
    }

    // Column by column, the rows that the line crosses before it leaves the column.
    const float slope = (right.y - left.y) / (right.x - left.x);
    const bool rising = left.y <= right.y;
    int row = TruncToInt(left.y);
    // From (0.5, 0.5) to (2.5, 1.5) in cells the slope is 0.5: column 0 tests row 0, column 1 is
    // left at height 1.25 and tests rows 0 and 1, column 2 tests row 1.
    for (int column = leftColumn + 1; column <= rightColumn + 1; ++column) {
        const float leaving = left.y + slope * (static_cast<float>(column) - left.x);
        // Limited to right.y, or the last column would test rows beyond the end point.
        const int last = TruncToInt(rising ? std::min(leaving, right.y) : std::max(leaving, right.y));
        for (int tested = row;; tested += rising ? 1 : -1) {
            if (!IsWalkable(column - 1, tested)) return false;
            if (tested == last) break;
        }
        row = last;
    }
    return true;
}

PathGridNode* PathGrid::GetNearestWalkableNode(Vec2 pos) {
    const Cell centre = WorldToCellInt(pos);
    for (int ring = 1; ring <= kNearestRings; ++ring) {
        for (const Cell cell : RingCells(centre, ring)) {
            // First in ring order, not nearest by distance: around (5, 5) with every cell free it
            // is (4, 4).
            if (IsWalkable(cell.x, cell.y)) return &nodes_[cell];
        }
    }
    return nullptr;
}

}  // namespace quintaro
