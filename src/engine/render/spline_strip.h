#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace quintaro {

/// A band along a smooth curve through points in the object's x-y plane. Each point has its place, the band's width
/// there and a tangent on either side; between two points the curve is the cubic through both and their facing
/// tangents. The picture is stretched along each stretch, its height across the band. Fields: "picture", "detail"
/// (pieces a stretch).
class SplineStrip final : public Graphic {
public:
    struct Point {
        Vec2 position;
        float height = 1;
        Vec2 leftTangent{0, 0};
        Vec2 rightTangent{0, 0};
    };

    void Bind(Binder& bind) override;
    void Draw(DrawList& list) const override;
    void CopyLooksFrom(const Graphic& other) override;

    void Clear() { points.clear(); }
    /// A point with no tangents, at `index` (0 to the count).
    void InsertPointAt(int index, Vec2 position);
    /// The curve from point `i` (t 0) to point `i` + 1 (t 1).
    Vec2 At(int i, float t) const;

    std::vector<Point> points;
    Picture picture;
    int detail = 8;
};

}  // namespace quintaro
