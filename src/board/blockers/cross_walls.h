#pragma once

#include <array>
#include <span>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The four edges that meet at a corner point of the board.
enum class ConnectedDir { UP, DOWN, LEFT, RIGHT };

/// The fences between cells. They cannot be broken; they forbid swaps, falls and slides across
/// them. Walls are given at the 10 by 10 corner points, (x, y) being the lower-left corner of cell
/// (x, y), by a number that says which of the point's arms are closed:
///
///     1 down    5 up, down      9 left, right (or 5: the same, another look)
class CrossWallBlockManager {
public:
    static constexpr int kSide = 10;
    static constexpr int kHighestNumber = 21;

    /// The walls of the current level; everything is open until they are generated.
    static CrossWallBlockManager& Instance();

    /// Forgets the walls of the previous level.
    void Clear();
    /// Takes the level's 100 wall numbers (index x + 10 y) and puts their pictures on `board`.
    void GenerateCrossWallBlckMap(std::span<const int> numbers, Ref<Object> board);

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

    std::array<unsigned char, kSide * kSide> closedArms_{};
};

}  // namespace quintaro
