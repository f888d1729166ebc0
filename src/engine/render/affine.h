#pragma once

#include <optional>

#include "engine/base/math.h"

namespace quintaro {

/// A flat transform: where the x axis, the y axis and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }

    /// The point that goes to `point`; nothing when the transform is collapsed.
    std::optional<Vec2> Undo(Vec2 point) const {
        const float area = x.x * y.y - x.y * y.x;
        if (area == 0) return std::nullopt;
        const Vec2 v = point - origin;
        return Vec2(v.x * y.y - v.y * y.x, x.x * v.y - x.y * v.x) / area;
    }
};

}  // namespace quintaro
