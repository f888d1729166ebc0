#pragma once

#include <functional>
#include <optional>
#include <tuple>

#include "engine/render/affine.h"
#include "engine/render/perspective.h"
#include "engine/scene/object.h"

namespace quintaro {

/// Where and how an object appears in the view, with all that it inherits.
struct Placement {
    Vec3 xAxis{1, 0, 0};
    Vec3 yAxis{0, 1, 0};
    Vec3 zAxis{0, 0, 1};
    Vec3 origin;
    float alpha = 1;
    Layer layer = Layer::Default;
    int order = 0;
    std::optional<Rect> clip;
    bool inCanvas = false;
    /// The axes and origin are in the world of the perspective camera, to be projected (see `WorldSpace`).
    bool projected = false;
    /// For a projected object, how far ahead of the camera its origin lies.
    float depth = 0;

    /// From the object's space to the view's, for one that is not projected.
    Affine flat() const { return {xAxis, yAxis, origin}; }
    /// The greater is in front; of two equal ones, the later in the walk.
    std::tuple<Layer, int, float> rank() const { return {layer, order, projected ? -depth : inCanvas ? 0 : -origin.z}; }
};

enum class WalkFor { Drawing, Pointer };

/// Visits the active objects that have components, in tree order. What cannot be seen, or cannot be hit, is left out.
void WalkScene(WalkFor purpose, const std::function<void(Object&, const Placement&)>& visit);

/// Where a point of the object's space is in the view.
Vec2 ViewPositionOf(Object& object, Vec2 localPoint = {});
/// The point of the object's x-y plane that is seen at a point of the view; nothing when none is.
std::optional<Vec2> LocalPointAt(const Placement& placement, Vec2 view, const std::optional<Lens>& lens);

}  // namespace quintaro
