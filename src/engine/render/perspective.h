#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quintaro {

/// Where a camera stands and how it looks, as plain numbers: it looks at `target` from `distance` away, tilted
/// `tilt` degrees down from the horizon about the x axis only, seeing `fieldOfView` degrees from the bottom of the view
/// to its top. The world's y is up and the ground is its x-z plane, z running away from the viewer. View points are
/// in the units of the flat view, with the origin in the middle.
struct Lens {
    Vec3 target;
    float distance = 20;
    float tilt = 60;
    float fieldOfView = 40;
    /// The height of the view in units.
    float viewHeight = 2730;

    struct Projected {
        Vec2 view;
        /// How far ahead of the camera, along its line of sight.
        float depth;
    };
    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    Vec3 forward() const;
    Vec3 up() const;
    Vec3 right() const { return {1, 0, 0}; }
    Vec3 eye() const { return target - forward() * distance; }
    /// View units for one world unit at a depth of one.
    float focal() const;

    /// The lens's axes and focal length worked out once, for projecting many points.
    struct Projector {
        Vec3 eye, forward, up;
        float focal;
        /// Nothing for a point that lies behind the nearest depth drawn.
        std::optional<Projected> operator()(Vec3 world) const {
            const Vec3 d = world - eye;
            const float depth = glm::dot(d, forward);
            if (!(depth > kNearestDepth)) return std::nullopt;
            return Projected{Vec2(d.x, glm::dot(d, up)) * (focal / depth), depth};
        }
    };
    Projector projector() const { return {eye(), forward(), up(), focal()}; }

    /// Nothing for a point that lies behind the nearest depth drawn.
    std::optional<Projected> Project(Vec3 world) const { return projector()(world); }
    /// From the eye through a point of the view.
    Ray RayThrough(Vec2 view) const;
    /// Where that ray meets the level plane at `height`; nothing when it runs away from it.
    std::optional<Vec3> OntoPlane(Vec2 view, float height = 0) const;
    /// Where the ray meets a plane through `origin` spanned by `xAxis` and `yAxis`, in those axes' measure.
    std::optional<Vec2> OntoPlane(Vec2 view, Vec3 origin, Vec3 xAxis, Vec3 yAxis) const;

    static constexpr float kNearestDepth = 0.05f;
};

/// The camera of a three-dimensional part of the scene (see `WorldSpace`). It pans over the ground, zooms between
/// two distances and glides between tilts. The flat screens keep their own camera. Fields: "target", "distance",
/// "tilt", "fieldOfView", "nearest", "farthest", "boundsMin", "boundsMax" (the ground's x-z that the target keeps to).
class PerspectiveCamera final : public Component {
public:
    /// The one that draws; the last enabled.
    static inline Ref<PerspectiveCamera> Current;

    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Update() override;

    /// The lens for the view's present size.
    Lens lens() const;

    /// Moves the camera so that the ground point under `fromView` comes under `toView`.
    void Pan(Vec2 fromView, Vec2 toView);
    /// Brings the camera nearer (`factor` < 1) or further, keeping the ground point under `aroundView` in place.
    void Zoom(float factor, Vec2 aroundView);
    /// Wheel notches, positive away from the user, zoom in.
    void ZoomByWheel(float notches, Vec2 aroundView);
    /// Turns to another tilt over `seconds` of game time; at once for 0.
    void GlideTilt(float degrees, float seconds);
    bool gliding() const { return glideSeconds_ > 0 && glideElapsed_ < glideSeconds_; }
    /// Keeps the target within the bounds and the distance within its range.
    void Clamp();

    Vec3 target;
    float distance = 20;
    float tilt = 60;
    float fieldOfView = 40;
    float nearest = 8;
    float farthest = 40;
    Vec2 boundsMin{-1e6f};
    Vec2 boundsMax{1e6f};

private:
    static constexpr float kZoomPerNotch = 0.9f;

    float glideFrom_ = 0;
    float glideTo_ = 0;
    float glideSeconds_ = 0;
    float glideElapsed_ = 0;
};

/// Its object and everything under it stand in the world that the current perspective camera looks at: they are
/// projected when drawn and hit-tested along the camera's rays. The objects above it are not taken into account.
class WorldSpace final : public Component {
public:
    void Bind(Binder&) override {}
};

/// Turns its object to face the perspective camera, whatever its parents' turn, keeping their scale and its own. It
/// serves sprites, skeletons and anything else drawn in the object's x-y plane.
class FacesCamera final : public Component {
public:
    void Bind(Binder&) override {}
};

/// The lens of the current perspective camera; nothing without one.
std::optional<Lens> CurrentLens();

}  // namespace quintaro
