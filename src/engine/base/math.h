#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <string_view>

namespace quintaro {

/// Vectors start at zero. x runs to the right, y up, z away from the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Red, green, blue and alpha, each from 0 to 1.
using Colour = glm::vec4;

inline const Colour kWhite{1, 1, 1, 1};
inline constexpr float kPi = std::numbers::pi_v<float>;

/// Reads "#rgb", "#rrggbb" or "#rrggbbaa"; throws on anything else.
Colour ParseColour(std::string_view text);

/// Rounds to the nearest whole number, halves to even.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

/// Does not clamp `t`, and gives exactly `to` at 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// How crowded a moment is in which `count` things show at once: 0 up to `inFull`, rising to 1 at `crowded`. Effects
/// that come by the dozen draw smaller from there, since nobody could tell them apart and their overlaps cost pixels.
inline float Crowding(float count, float inFull, float crowded) {
    return Clamp01((count - inFull) / (crowded - inFull));
}
inline float Crowding(size_t count, size_t inFull, size_t crowded) {
    return Crowding(static_cast<float>(count), static_cast<float>(inFull), static_cast<float>(crowded));
}

/// The angle of a direction in degrees, anticlockwise from the x axis.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    /// How far this box must move, at the least, to lie inside `room`; one larger than the room is moved to its low
    /// side.
    Vec2 MoveInto(const Rect& room) const {
        Vec2 move{0};
        for (int axis = 0; axis < 2; ++axis) {
            if (min[axis] < room.min[axis])
                move[axis] = room.min[axis] - min[axis];
            else if (max[axis] > room.max[axis])
                move[axis] = room.max[axis] - max[axis];
        }
        return move;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace quintaro
