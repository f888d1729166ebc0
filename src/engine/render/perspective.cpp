/*
 * Turns points of the view into rays and into points on planes, and moves a tilted camera with
 * them. A `Lens` holds the geometry; `PerspectiveCamera` builds one from its present fields
 * whenever asked. Panning and zooming compare points on a plane and shift the target by the
 * difference, then clamp it to the bounds.
 */
#include "engine/render/perspective.h"

#include "engine/base/time.h"
#include "engine/motion/ease.h"
#include "engine/render/camera.h"

namespace quintaro {

REGISTER_COMPONENT(PerspectiveCamera);
REGISTER_COMPONENT(WorldSpace);
REGISTER_COMPONENT(FacesCamera);

// Tilt 0 looks level along +z, and 90 straight down.
Vec3 Lens::forward() const {
    const float t = glm::radians(tilt);
    return {0, -std::sin(t), std::cos(t)};
}

// At right angles to `forward` at any tilt; looking straight down, it is +z.
Vec3 Lens::up() const {
    const float t = glm::radians(tilt);
    return {0, std::cos(t), std::sin(t)};
}

float Lens::focal() const {
    // The distance at which the view's height just fills the field of view: a height of 10 at 90
    // degrees gives 5.
    return viewHeight / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

Lens::Ray Lens::RayThrough(Vec2 view) const {
    // The view point is measured from the middle, where (0, 0) gives `forward`, in the units of
    // `viewHeight`.
    return {eye(), glm::normalize(forward() * focal() + right() * view.x + up() * view.y)};
}

std::optional<Vec3> Lens::OntoPlane(Vec2 view, float height) const {
    const Ray ray = RayThrough(view);
    if (ray.direction.y == 0) return std::nullopt;
    const float along = (height - ray.origin.y) / ray.direction.y;
    // A plane behind the eye is no hit; this form turns away NaN as well.
    if (!(along > 0)) return std::nullopt;
    Vec3 point = ray.origin + ray.direction * along;
    // Set exactly, as rounding may have moved it off the plane.
    point.y = height;
    return point;
}

std::optional<Vec2> Lens::OntoPlane(Vec2 view, Vec3 origin, Vec3 xAxis, Vec3 yAxis) const {
    const Ray ray = RayThrough(view);
    const Vec3 normal = glm::cross(xAxis, yAxis);
    const float facing = glm::dot(normal, ray.direction);
    if (std::abs(facing) < 1e-9f) return std::nullopt;
    const float along = glm::dot(normal, origin - ray.origin) / facing;
    if (!(along > 0)) return std::nullopt;
    // Solve hit - origin = a xAxis + b yAxis by projecting onto the plane's own axes.
    const Vec3 v = ray.origin + ray.direction * along - origin;
    // The axes need be neither of unit length nor at right angles; the answer is in multiples of
    // them. With axes (2, 0, 0) and (0, 0, 1), v = (4, 0, 3) gives (8, 12) / 4 = (2, 3).
    const float xx = glm::dot(xAxis, xAxis), xy = glm::dot(xAxis, yAxis), yy = glm::dot(yAxis, yAxis);
    const float vx = glm::dot(v, xAxis), vy = glm::dot(v, yAxis);
    const float area = xx * yy - xy * xy;
    if (area == 0) return std::nullopt;
    return Vec2(vx * yy - vy * xy, vy * xx - vx * xy) / area;
}

std::optional<Lens> CurrentLens() {
    if (!PerspectiveCamera::Current || !PerspectiveCamera::Current->activeAndEnabled()) return std::nullopt;
    return PerspectiveCamera::Current->lens();
}

void PerspectiveCamera::Bind(Binder& bind) {
    bind.Field("target", target);
    bind.Field("distance", distance);
    bind.Field("tilt", tilt);
    bind.Field("fieldOfView", fieldOfView);
    bind.Field("nearest", nearest);
    bind.Field("farthest", farthest);
    bind.Field("boundsMin", boundsMin);
    bind.Field("boundsMax", boundsMax);
}

void PerspectiveCamera::OnEnable() {
    Current = this;
}

void PerspectiveCamera::Update() {
    if (!gliding()) return;
    // Capped so that the last step evaluates the ease at exactly 1.
    glideElapsed_ = std::min(glideElapsed_ + Time::Delta(), glideSeconds_);
    tilt = Lerp(glideFrom_, glideTo_, Evaluate(Ease::OutQuad, glideElapsed_ / glideSeconds_));
}

Lens PerspectiveCamera::lens() const {
    return {target, distance, tilt, fieldOfView, Screen::ViewSize().y};
}

void PerspectiveCamera::Pan(Vec2 fromView, Vec2 toView) {
    const Lens now = lens();
    const auto from = now.OntoPlane(fromView), to = now.OntoPlane(toView);
    if (!from || !to) return;
    // Moves the target against the drag: from x = 3 to x = 5 shifts it by -2. Both points are at
    // one height, so the target's height stays.
    target += *from - *to;
    Clamp();
}

void PerspectiveCamera::Zoom(float factor, Vec2 aroundView) {
    // Measured before the distance changes, so that the point under `aroundView` can be put back
    // there. If either ray misses the plane, only the distance changes.
    const auto before = lens().OntoPlane(aroundView);
    distance = glm::clamp(distance * factor, nearest, farthest);
    const auto after = lens().OntoPlane(aroundView);
    if (before && after) target += *before - *after;
    Clamp();
}

void PerspectiveCamera::ZoomByWheel(float notches, Vec2 aroundView) {
    // A power, so that equal notches forth and back cancel out, short of the limits.
    Zoom(std::pow(kZoomPerNotch, notches), aroundView);
}

void PerspectiveCamera::GlideTilt(float degrees, float seconds) {
    glideFrom_ = tilt;
    glideTo_ = degrees;
    glideSeconds_ = seconds;
    glideElapsed_ = 0;
    // Without a length to glide over, the tilt is set at once.
    if (seconds <= 0) tilt = degrees;
}

void PerspectiveCamera::Clamp() {
    distance = glm::clamp(distance, nearest, farthest);
    target.x = glm::clamp(target.x, boundsMin.x, boundsMax.x);
    // The bounds are flat: their y limits the target's z.
    target.z = glm::clamp(target.z, boundsMin.y, boundsMax.y);
}

}  // namespace quintaro
