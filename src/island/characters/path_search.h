#pragma once

#include <vector>

#include "island/characters/walk_grid.h"

namespace quintaro {

/// Shortest paths on the walk grid. Every step costs one and the estimate is the Manhattan distance, so the path found
/// is a shortest one; of equal totals the node found first is taken first, and a node's neighbours are found left,
/// right, below, above. One search at a time: copy `path` before the next one.
namespace AStar {

/// Whether `endNode` can be reached; then `path` runs from the start to the end. The start need not be walkable; an
/// end that is not is never reached.
bool Search(PathGridNode* startNode, PathGridNode* endNode);
/// The result of the last search that succeeded.
const std::vector<PathGridNode*>& path();
float CallHValue(const PathGridNode& node1, const PathGridNode& node2);
/// Of the nodes that can be reached from the start, the start included, the one nearest to the end; of equally near
/// ones the first met in a depth-first walk along the neighbour lists.
PathGridNode* GetRecentlyFromPath(PathGridNode* startNode, PathGridNode* endNode);

}  // namespace AStar
}  // namespace quintaro
