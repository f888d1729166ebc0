#pragma once

#include "core/levels/board_shape.h"
#include "engine/base/math.h"

namespace quintaro {

/// One cell's step in a direction.
inline Vec2 VectorOf(Forward way) {
    const Cell step = Towards({}, way);
    return {static_cast<float>(step.x), static_cast<float>(step.y)};
}

/// The degrees by which to turn something that points up, so that it points along `heading`.
inline float AngleFromUp(Vec2 heading) {
    return AngleOf(heading) - 90;
}

inline bool TurnsLeft(Vec2 heading, Vec2 next) {
    return heading.x * next.y > heading.y * next.x;
}

}  // namespace quintaro
