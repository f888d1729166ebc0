#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/levels/board_shape.h"

namespace quintaro::levels {

/// A cell of a drawing, with the most layers that it can get.
struct Mark {
    Cell cell;
    int depth = 1;
};
using Drawing = std::vector<Mark>;

/// Neighbouring cells in order. A loop ends with its first cell again.
using Path = std::vector<Cell>;

/// The contents of data/drawings.txt, by heading.
struct Drawings {
    static Drawings Read();

    std::map<std::string, std::vector<Drawing>> pictures;
    std::map<std::string, std::vector<Path>> paths;
};

/// The direction from a cell to its neighbour.
Forward WayBetween(Cell from, Cell to);

}  // namespace quintaro::levels
