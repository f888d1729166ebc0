/*
 * Draws a textured band along a chain of cubic curves. Draw takes the points in neighbouring
 * pairs, samples the curve between them through At, and lays `detail` quads along it. Within a
 * stretch, a quad starts from the edge where the one before ended, so no gap opens between them.
 */
#include "engine/render/spline_strip.h"

#include "engine/render/draw_list.h"
#include "engine/render/picture_info.h"

namespace quintaro {

REGISTER_COMPONENT(SplineStrip);

void SplineStrip::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("picture", picture);
    bind.Field("detail", detail);
}

void SplineStrip::CopyLooksFrom(const Graphic& other) {
    // The points are not in the field list, so they have to be copied here. `other` must be a
    // SplineStrip, as the cast does not check it.
    points = static_cast<const SplineStrip&>(other).points;
}

void SplineStrip::InsertPointAt(int index, Vec2 position) {
    if (index < 0 || index > static_cast<int>(points.size())) Fail("no place {} on a curve", index);
    points.insert(points.begin() + index, Point{position});
}

// Tangents are offsets from their own point. At t = 0.5 the four weights are 1/8, 3/8, 3/8 and
// 1/8.
Vec2 SplineStrip::At(int i, float t) const {
    const Point &from = points.at(i), &to = points.at(i + 1);
    const Vec2 a = from.position, b = from.position + from.rightTangent, c = to.position + to.leftTangent,
               d = to.position;
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

void SplineStrip::Draw(DrawList& list) const {
    if (!picture || points.size() < 2 || detail < 1) return;
    const Paint paint = PaintOf(*this, colour);
    const float step = 1.0f / static_cast<float>(detail);
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        // The band's two edges at t, across the curve's direction there.
        const auto edges = [&](float t) {
            // Half a step to either side, cut off at the ends, still gives a direction where a
            // zero tangent makes the derivative vanish.
            const Vec2 ahead = At(i, std::min(t + step * 0.5f, 1.0f)) - At(i, std::max(t - step * 0.5f, 0.0f));
            const float length = glm::length(ahead);
            // Coinciding samples would divide by zero, so the band then stands upright.
            const Vec2 across = length == 0 ? Vec2(0, 1) : Vec2(-ahead.y, ahead.x) / length;
            const float half = glm::mix(points[i].height, points[i + 1].height, t) * 0.5f;
            const Vec2 at = At(i, t);
            return std::pair{at - across * half, at + across * half};
        };
        auto [lowBefore, highBefore] = edges(0);
        for (int piece = 1; piece <= detail; ++piece) {
            const float t0 = step * static_cast<float>(piece - 1), t1 = step * static_cast<float>(piece);
            const auto [low, high] = edges(t1);
            list.AddQuad(*picture.info()->page, {lowBefore, low, high, highBefore},
                         {DrawList::UvOf(picture, {t0, 0}), DrawList::UvOf(picture, {t1, 0}),
                          DrawList::UvOf(picture, {t1, 1}), DrawList::UvOf(picture, {t0, 1})},
                         paint);
            lowBefore = low;
            highBefore = high;
        }
    }
}

}  // namespace quintaro
