#pragma once

#include "engine/base/grid.h"
#include "engine/base/math.h"

/// Between cells and points of three dimensions. The island's ground is the plane of x and z.
namespace quintaro::VectorIntExtend {

inline Cell ToVector2Int(glm::ivec3 point) {
    return {point.x, point.y};
}
inline glm::ivec3 ToVector3Int(Cell cell) {
    return {cell.x, cell.y, 0};
}
inline Vec2 ToXYPlane(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 FromXYPlane(Vec2 point) {
    return {point.x, 0, point.y};
}

}  // namespace quintaro::VectorIntExtend
