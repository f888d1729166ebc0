#pragma once

#include <vector>

#include "engine/base/math.h"

namespace quintaro {

enum class PathType { Linear, CatmullRom };

/// A line through waypoints that is travelled at an even speed.
class Path {
public:
    Path(const std::vector<Vec3>& waypoints, PathType type);

    /// The point at a fraction of the whole length, clamped to the ends.
    Vec3 PointAt(float fraction) const;
    /// The index of the last waypoint reached at that fraction.
    int WaypointAt(float fraction) const;

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
    int samplesPerSegment_;
};

/// A quadratic Bézier curve; `t` is not clamped.
Vec3 QuadraticBezier(Vec3 start, Vec3 control, Vec3 end, float t);
/// A cubic Bézier curve; `t` is not clamped.
Vec3 Bezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t);

}  // namespace quintaro
