#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

// Small components for templates; none of them bears on play.

/// Spins its object at `mSpeed` degrees a second.
class SelfRotate : public Component {
public:
    void Bind(Binder& bind) override;
    void Update() override;

private:
    float mSpeed = 0;
};

/// Sweeps the object `_band` across its own every ten seconds. It shows only while it is over it.
class ShinyEffect : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;

private:
    Routine Sweep();
    void ShowAt(float progress);

    Ref<Object> _band;
};

/// Reads the listed skeletons' files as it wakes, so that their first use does not cost a frame.
class Aux_SpinePreload : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    std::vector<Ref<Skeleton>> _preloadList;
    std::vector<Ref<Object>> _cache;
};

/// Shows the cubic Bézier curve through four objects as a row of copies of `dot`, for laying out flights.
class TripleBezier : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void Update() override;

    /// The control points as seen from this object (mode 0), from the first (1) or from the last.
    std::array<Vec3, 4> _offset{};

private:
    std::array<Ref<Object>, 4> controlPoint;
    Ref<Object> dot;
    int _segmentNum = 50;
    int _offset_mode = 0;
    std::vector<Ref<Object>> dots_;
};

/// Lets a developer push an object over the ground with the keys W, A, S and D.
class PMove : public Component {
public:
    void Bind(Binder& bind) override;
    void Update() override;

private:
    float speed = 1;
};

/// The waypoints of one step of an event screen's path.
class PathTran : public Component {
public:
    void Bind(Binder& bind) override;

    std::vector<Ref<Object>> pathTrans;
};

}  // namespace quintaro
