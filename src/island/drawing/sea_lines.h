#pragma once

#include <vector>

#include "engine/render/spline_strip.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A line of foam along a stretch of shore, drawn as a band through markers laid out by hand, each with a width and
/// tangents drawn at random within its ranges. Fields: "controller", "tangentLengthArange", "heightArange", "list".
class SeaLine final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Lays the line anew through its markers.
    void Refesh();
    /// Lays the line anew through world points: it moves to the first, and a band runs through all.
    void Show(const std::vector<Vec3>& points);

    Ref<SplineStrip> controller;
    Vec2 tangentLengthArange{1, 1};
    Vec2 heightArange{1, 1};
    std::vector<Ref<Object>> list;
};

/// Keeps the shore lines of the island that are not in use, to be handed out again.
class SeaLineManager final : public Component {
public:
    static inline Ref<SeaLineManager> Instance;

    void Bind(Binder& bind) override;
    void Awake() override { Instance = this; }
    void Start() override { linePre->SetActive(false); }

    Ref<SeaLine> GetFromPool();
    void Release(Ref<SeaLine> line);

    Ref<Object> linePre;
    Vec2 offSet;

private:
    std::vector<Ref<SeaLine>> _pool;
};

}  // namespace quintaro
