#pragma once

#include <vector>

#include "board/engine/clear_types.h"

namespace quintaro {

/// What the match rules see of a cell.
struct PieceFace {
    bool present = false;
    M_ItemType kind = M_ItemType::Normal;
    M_ItemColor colour = M_ItemColor::Color_Null;
};

using FaceGrid = Grid<PieceFace>;

/// The cells that are cleared and scored together, as one or more pairs. A pair is a list of cells
/// that gathers into at most one special piece.
using OrderGroup = std::vector<CellList>;

/// The cell on which a match leaves something, and what it leaves: the kind of a special piece, or
/// `Dragon` where dragons gather.
struct Creation {
    Cell cell;
    M_ItemType kind = M_ItemType::Normal;
};

struct Matches {
    /// Every matched cell.
    CellList cells;
    std::vector<Creation> creations;
    /// Connected matches of one colour, in the order of clearing.
    std::vector<OrderGroup> groups;
};

/// Whether pieces of this colour form runs: the plain colours, and dragons of one age. Pieces without a colour form
/// none.
constexpr bool IsRunColour(M_ItemColor colour) {
    return Between(colour, M_ItemColor::Color_G, M_ItemColor::Color_Bless) ||
           Between(colour, M_ItemColor::Color_Dragon1, M_ItemColor::Color_Dragon3);
}

/// Whether three or more pieces of one colour stand in a line anywhere.
bool HasRun(const FaceGrid& board);

/// Finds all matches. A special piece appears on one of `swapCells` where it can.
Matches FindMatches(const FaceGrid& board, const CellList& swapCells, bool gatherDragons);

/// What two swapped kinds set off together; `None` when the swap is judged by its matches.
ExplosionCode CombinationOf(M_ItemType a, M_ItemType b);

}  // namespace quintaro
