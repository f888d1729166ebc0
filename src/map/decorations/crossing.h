#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace quintaro {

inline float Jitter(float least, float most) {
    return Random::Looks().Range(least, most);
}

/// A wavy way across the screen, which lingers near its start.
inline std::vector<Vec3> CrossingPath(Vec2 start, Vec2 end) {
    constexpr float kWave = 200;
    const Vec2 first = Lerp(start, end, 0.25f), second(0.25f * (start.x + end.x), Lerp(start.y, end.y, 0.75f));
    return {Vec3(start, 0),
            {first.x, first.y + Jitter(-kWave, kWave), 0},
            {second.x, second.y + Jitter(-kWave, kWave), 0},
            Vec3(end, 0)};
}

}  // namespace quintaro
