/*
 * Turns waypoints into a list of samples with the distance travelled up to each, then answers
 * queries by searching those distances, which is what makes the speed even. Both lists have the
 * same length, and waypoint i is sample i * `samplesPerSegment_`.
 */
#include "engine/motion/path.h"

#include <algorithm>

#include "engine/base/lists.h"

namespace quintaro {
namespace {

constexpr int kSamplesPerCurvedSegment = 10;

// A third of the tangent (to - before) / 2 places each control point, hence the sixth. The curve
// passes through `from` and `to`.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    return Bezier(from, from + (to - before) / 6.0f, to - (after - from) / 6.0f, to, t);
}

}  // namespace

Path::Path(const std::vector<Vec3>& waypoints, PathType type)
    : samplesPerSegment_(type == PathType::Linear ? 1 : kSamplesPerCurvedSegment) {
    const int last = SizeOf(waypoints) - 1;
    for (int i = 0; i < last; ++i) {
        const Vec3 from = waypoints[i], to = waypoints[i + 1];
        // An end without a neighbour gets one mirrored across it, so two waypoints alone give a
        // straight line.
        const Vec3 before = i > 0 ? waypoints[i - 1] : 2.0f * from - to;
        const Vec3 after = i + 1 < last ? waypoints[i + 2] : 2.0f * to - from;
        for (int step = 0; step < samplesPerSegment_; ++step) {
            samples_.push_back(CatmullRom(before, from, to, after, static_cast<float>(step) / samplesPerSegment_));
        }
    }
    // Each segment leaves out its own end, so the last waypoint is added here. An empty list makes
    // `at` throw.
    samples_.push_back(waypoints.at(last));
    distances_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i)
        distances_.push_back(distances_.back() + glm::distance(samples_[i - 1], samples_[i]));
}

Vec3 Path::PointAt(float fraction) const {
    const float distance = Clamp01(fraction) * distances_.back();
    // The distance found is greater than the one before it, so doubled waypoints cause no division
    // by zero. For points at 0, 1 and 4, half way is distance 2, a third into the second stretch.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == samples_.size()) return samples_.back();
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(samples_[next - 1], samples_[next], t);
}

int Path::WaypointAt(float fraction) const {
    const auto next = std::ranges::upper_bound(distances_, Clamp01(fraction) * distances_.back());
    return static_cast<int>(next - distances_.begin() - 1) / samplesPerSegment_;
}

Vec3 QuadraticBezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * control + t * t * end;
}

Vec3 Bezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
}

}  // namespace quintaro
