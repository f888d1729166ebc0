#include <gtest/gtest.h>

#include "island/characters/path_search.h"

namespace quintaro {
namespace {

/// A walk grid drawn as text, top row first: "." walkable, "#" not. Cells are one unit, from the origin.
class Walk {
public:
    explicit Walk(std::vector<std::string> rows)
        : grid_(static_cast<int>(rows.front().size()), static_cast<int>(rows.size())) {
        for (int y = 0; y < grid_.height(); ++y) {
            for (int x = 0; x < grid_.width(); ++x) grid_[{x, y}].walkable = rows[grid_.height() - 1 - y][x] == '.';
        }
        grid_.RefreshAllNodeNeighbors();
    }

    PathGrid& grid() { return grid_; }
    PathGridNode* operator()(int x, int y) { return &grid_[{x, y}]; }

    /// The cells of the last path found, or nothing when the search fails.
    std::vector<Cell> Path(Cell from, Cell to) {
        if (!AStar::Search(&grid_[from], &grid_[to])) return {};
        std::vector<Cell> cells;
        for (const PathGridNode* node : AStar::path()) cells.push_back(node->pos);
        return cells;
    }

private:
    PathGrid grid_;
};

TEST(PathSearch, TakesTheBottomRowFirstOnAnOpenGrid) {
    Walk walk({"...", "...", "..."});
    EXPECT_EQ(walk.Path({0, 0}, {2, 2}), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(walk.Path({2, 2}, {0, 0}), (std::vector<Cell>{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(walk.Path({1, 1}, {1, 1}), (std::vector<Cell>{{1, 1}}));
}

TEST(PathSearch, FindsTheShortestWayAroundWallsAndNoneIntoThem) {
    Walk walk({".....", ".###.", "...#.", "##.#.", "....."});
    EXPECT_EQ(walk.Path({0, 4}, {2, 2}), (std::vector<Cell>{{0, 4}, {0, 3}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(walk.Path({0, 0}, {2, 4}).size(), 11u) << "ten steps, round either side";

    EXPECT_TRUE(walk.Path({0, 0}, {1, 3}).empty()) << "a wall is never reached";
    // A start on a wall still leaves through its walkable neighbours.
    EXPECT_EQ(walk.Path({1, 3}, {0, 4}).size(), 3u);
}

TEST(PathSearch, NearestReachableCellOfARegionBreaksTiesByTheWalkOrder) {
    Walk walk({"..#", ".#."});
    // (0, 0) and (1, 1) lie two steps from (2, 0): the start itself wins, then the earlier neighbour's find.
    EXPECT_EQ(AStar::GetRecentlyFromPath(walk(0, 0), walk(2, 0)), walk(0, 0));
    EXPECT_EQ(AStar::GetRecentlyFromPath(walk(0, 1), walk(2, 0)), walk(1, 1));
    EXPECT_EQ(AStar::GetRecentlyFromPath(walk(2, 0), walk(0, 1)), walk(2, 0));
    EXPECT_EQ(AStar::GetRecentlyFromPath(walk(0, 0), walk(1, 1)), walk(1, 1)) << "in its own region, the end itself";
    // The walks and the searches keep apart by their stamps.
    EXPECT_EQ(walk.Path({0, 0}, {1, 1}).size(), 3u);
    EXPECT_EQ(AStar::GetRecentlyFromPath(walk(1, 1), walk(2, 0)), walk(1, 1));
}

TEST(PathSearch, ARegionAsLargeAsTheIslandIsWalkedWithoutDeepCalls) {
    PathGrid grid(60, 60);
    grid.RefreshAllNodeNeighbors();
    EXPECT_EQ(AStar::GetRecentlyFromPath(&grid[{0, 0}], &grid[{59, 59}]), (&grid[{59, 59}]));
}

TEST(WalkGrid, PointsMapOntoCellsByTruncation) {
    PathGrid grid(4, 3);
    grid.leftBottom = {-2, 10};
    grid.cellSize = {2, 2};
    EXPECT_EQ(grid.WorldToCellInt({-1.9f, 10.1f}), (Cell{0, 0}));
    EXPECT_EQ(grid.GetNodeByWorldPos({-3, 11}), (&grid[{0, 0}])) << "half a cell to the left is column 0";
    EXPECT_EQ(grid.GetNodeByWorldPos({-5, 11}), nullptr) << "one and a half cells to the left is off the grid";
    EXPECT_EQ(grid.GetNodeByWorldPos({6, 11}), nullptr);
    EXPECT_EQ(grid.GetNodeByWorldPos({5.9f, 15.9f}), (&grid[{3, 2}]));
    EXPECT_EQ(grid.GetCellCenterWorld(1, 2), (Vec2{1, 15}));
}

TEST(WalkGrid, DirectSightStaysOnWalkableCells) {
    Walk walk({"....", ".#..", "...."});
    const PathGrid& grid = walk.grid();
    struct Case {
        Vec2 from, to;
        bool sees;
    };
    const Case cases[] = {
        {{0.2f, 0.2f}, {0.8f, 0.7f}, true},   // one cell
        {{0.5f, 0.5f}, {3.5f, 0.5f}, true},   // along the bottom row
        {{0.5f, 0.5f}, {0.5f, 2.5f}, true},   // up the left column
        {{1.5f, 0.5f}, {1.5f, 2.5f}, false},  // through the wall, straight
        {{0.5f, 0.5f}, {2.5f, 2.5f}, false},  // through the wall, slanting
        {{2.5f, 2.5f}, {0.5f, 0.5f}, false},  // the same, the other way
        {{0.5f, 2.5f}, {3.5f, 1.5f}, true},   // along the top, falling into the right
        {{0.2f, 0.9f}, {2.9f, 0.2f}, true},   // low enough to pass below the wall
        {{0.5f, 1.5f}, {2.5f, 1.5f}, false},  {{3.5f, 0.5f}, {4.5f, 0.5f}, false},  // off the grid to the right
        {{0.5f, 0.5f}, {0.5f, -1.5f}, false},                                       // and below
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.CanDirectSee(c.from, c.to), c.sees)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
    }
}

TEST(WalkGrid, NearestWalkableCellIsSoughtRingByRingNeverAtTheCellItself) {
    Walk walk({"#####", "#####", "##.##", "#####", "....."});
    EXPECT_EQ(walk.grid().GetNearestWalkableNode({2.5f, 2.5f}), walk(0, 0)) << "ring 2, its bottom row from the left";
    EXPECT_EQ(walk.grid().GetNearestWalkableNode({2.5f, 1.5f}), walk(1, 0)) << "ring 1: rows before columns";
    EXPECT_EQ(walk.grid().GetNearestWalkableNode({2.5f, 0.5f}), walk(1, 0));

    PathGrid walls(30, 1);
    for (int x = 0; x < 30; ++x) walls[{x, 0}].walkable = x == 0 || x == 29;
    EXPECT_EQ(walls.GetNearestWalkableNode({10.5f, 0.5f}), (&walls[{0, 0}]));
    EXPECT_EQ(walls.GetNearestWalkableNode({15.5f, 0.5f}), nullptr) << "nothing within ten rings";
}

}  // namespace
}  // namespace quintaro
