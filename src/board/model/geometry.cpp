/*
 * Converts between cells, board positions and world positions, with the board offset added or
 * taken off only at the world end.
 */
#include "board/model/geometry.h"

#include "core/util/constants.h"

namespace quintaro {
namespace {

Vec2 BoardOffset() {
    return M_Functions::State().GamePosOffset;
}

}  // namespace

Cell NearestCell(Vec2 index) {
    return {RoundToInt(index.x), RoundToInt(index.y)};
}

Cell CellAt(Vec2 position) {
    return NearestCell(PixelToIndex(position));
}

Cell CellAtWorld(Vec2 position) {
    return CellAt(position - BoardOffset());
}

Vec3 WorldPosition(Vec2 index) {
    return {IndexToPixel(index) + BoardOffset(), 0};
}

bool checkEdgeByIndex(Vec2 centred) {
    // At 160 units a cell this is 736 units from the middle; a point exactly there still counts as
    // inside.
    constexpr float kReach = 4.6f;
    return std::abs(centred.x) > kReach || std::abs(centred.y) > kReach;
}

bool checkEdgeByPixel(Vec2 position) {
    return checkEdgeByIndex((position - BoardOffset()) / UnitScale);
}

}  // namespace quintaro
