#pragma once

#include <vector>

#include "core/levels/level_file.h"

namespace quintaro {

/// Chooses the first colours of a board so that no three alike stand in a line. A colour is a drop-rate index plus 1;
/// cells that are not filled keep their number and count in lines like any other.
class StartLayout {
public:
    StartLayout(Grid<int>& colours, const ItemRateTable& rates) : colours_(colours), rates_(rates) {}

    /// Draws a colour for each of the cells, in order. False when one of them has a line whatever is tried; another
    /// attempt may still succeed.
    bool SetItemIndex(const std::vector<Cell>& cells);

    /// Whether the cell's colour is part of a line of three or more.
    bool CheckIsItemMarch(Cell cell) const;

private:
    bool checkItemIndex(Cell cell);
    bool RecolourNeighbour(Cell cell, const std::vector<int>& colours);

    Grid<int>& colours_;
    const ItemRateTable& rates_;
    /// The cells being filled. A repair must leave the others alone: their pieces have their colours already.
    Grid<char> isFree_{kBoardSize, kBoardSize, false};
};

}  // namespace quintaro
