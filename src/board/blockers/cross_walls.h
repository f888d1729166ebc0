#pragma once

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The four edges that meet at a corner point of the board.
enum class ConnectedDir { UP, DOWN, LEFT, RIGHT };

/// The fences between cells. They cannot be broken; they forbid swaps, falls and slides across
/// them. Walls are given at the 10 by 10 corner points, (x, y) being the lower-left corner of cell
/// (x, y), by a number that says which of the point's arms are closed:
///
///     1 down     5 down, right    9 up, down       11 to 14 all but up, down, left, right
///     2 up       6 down, left    10 left, right    15 all
///     3 right    7 up, right                       16 to 19 as 1 to 4, with another look
///     4 left     8 up, left                        20 and 21 as 9 and 10, with another look
///
/// Each rule reads an edge at one of its ends only, so a level must close it at both.
class CrossWallBlockManager {
public:
    static constexpr int kSide = 10;

    /// The walls of the current level; everything is open until they are generated.
    static CrossWallBlockManager& Instance();

    /// Forgets the walls of the previous level.
    void Clear();
    /// Takes the level's wall numbers and puts their pictures on `board`.
    void GenerateCrossWallBlckMap(const Grid<int>& numbers, Ref<Object> board);

    /// Whether no wall stands between two neighbours. Diagonal neighbours always pass.
    bool CheckTwoItemsCanSwap(Cell a, Cell b) const;
    /// Whether both edges of `from` are open at the corner that it shares with its diagonal `to`.
    bool CheckTwoItemsAngle(Cell from, Cell to) const;
    /// Whether the bottom edge of `cell` is open. Row 9 asks for the top edge of the board.
    bool CheckCanGoDown(Cell cell) const;
    /// Whether a piece can slide between two diagonal cells by a detour without a wall.
    bool CanTwoDiagonalItemReach(Cell a, Cell b) const;

private:
    bool CheckCanConnected(Cell point, ConnectedDir arm) const;

    /// A bit for each `ConnectedDir`.
    Grid<unsigned> closedArms_{kSide, kSide, 0};
};

}  // namespace quintaro
