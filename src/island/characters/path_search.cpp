#include "island/characters/path_search.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"

namespace quintaro::AStar {
namespace {

struct SearchState {
    std::vector<PathGridNode*> path;
    /// By falling total, so that the node to take next is the last: of equal totals the newest stands nearest the
    /// front.
    std::vector<PathGridNode*> openList;
    /// Raised by every search and walk; a node stamped with it is closed.
    int nowVersion = 0;
};

SearchState& State() {
    return PerRun<SearchState>();
}

bool IsClosed(const PathGridNode& node) {
    return node.version >= State().nowVersion;
}

void ClearOpenList() {
    for (PathGridNode* node : State().openList) node->open = false;
    State().openList.clear();
}

void Open(PathGridNode* node) {
    std::vector<PathGridNode*>& open = State().openList;
    const auto place = std::ranges::lower_bound(open, node->g, std::greater<>(), &PathGridNode::g);
    open.insert(place, node);
    node->open = true;
}

void Reopen(PathGridNode* node) {
    std::erase(State().openList, node);
    node->open = false;
}

PathGridNode* TakeFirst() {
    PathGridNode* first = State().openList.back();
    State().openList.pop_back();
    first->open = false;
    return first;
}

void CreatePath(PathGridNode* endNode) {
    std::vector<PathGridNode*>& path = State().path;
    path.clear();
    for (PathGridNode* node = endNode; node; node = node->preNode) path.push_back(node);
    std::ranges::reverse(path);
}

}  // namespace

bool Search(PathGridNode* startNode, PathGridNode* endNode) {
    if (!startNode || !endNode) return false;
    ++State().nowVersion;

    startNode->preNode = nullptr;
    startNode->f = 0;
    startNode->h = CallHValue(*startNode, *endNode);
    startNode->g = startNode->h;
    Open(startNode);
    while (!State().openList.empty()) {
        PathGridNode* current = TakeFirst();
        if (current == endNode) {
            CreatePath(endNode);
            ClearOpenList();  // it must hold nothing of a grid that goes before the next search
            return true;
        }
        current->version = State().nowVersion;
        for (PathGridNode* next : current->neighbors) {
            if (IsClosed(*next)) continue;
            if (next->open) {
                if (current->f + 1 >= next->f) continue;
                Reopen(next);
            }
            next->preNode = current;
            next->f = current->f + 1;
            next->h = CallHValue(*next, *endNode);
            next->g = next->f + next->h;
            Open(next);
        }
    }
    return false;
}

const std::vector<PathGridNode*>& path() {
    return State().path;
}

float CallHValue(const PathGridNode& node1, const PathGridNode& node2) {
    return static_cast<float>(std::abs(node1.pos.x - node2.pos.x) + std::abs(node1.pos.y - node2.pos.y));
}

PathGridNode* GetRecentlyFromPath(PathGridNode* startNode, PathGridNode* endNode) {
    if (!startNode || !endNode) return nullptr;
    const int stamp = ++State().nowVersion;
    // A depth-first walk on a stack of its own, since a region's walk can be as deep as the region is large.
    struct Visit {
        PathGridNode* node;
        size_t nextNeighbor;
        PathGridNode* best;
    };
    const auto nearer = [&](const PathGridNode* a, const PathGridNode* b) {
        return CallHValue(*a, *endNode) < CallHValue(*b, *endNode);
    };
    startNode->version = stamp;
    std::vector<Visit> stack{{startNode, 0, startNode}};
    while (true) {
        Visit& top = stack.back();
        if (top.nextNeighbor < top.node->neighbors.size()) {
            PathGridNode* next = top.node->neighbors[top.nextNeighbor++];
            if (next->version >= stamp) continue;
            next->version = stamp;
            stack.push_back({next, 0, next});
            continue;
        }
        PathGridNode* best = top.best;
        stack.pop_back();
        if (stack.empty()) return best;
        if (nearer(best, stack.back().best)) stack.back().best = best;
    }
}

}  // namespace quintaro::AStar
