#pragma once

#include <deque>
#include <vector>

#include "engine/render/graphic.h"

namespace quintaro {

/// A spray of short-lived pictures that starts afresh whenever its object is activated. A particle's state is worked
/// out from its age when it is drawn, so particles cost nothing without a window. docs/assets.md lists the fields.
class Particles final : public Graphic {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Draw(DrawList& list) const override;

    void Play();
    /// Emits no more; what is in the air lives on.
    void StopEmitting();
    /// Whether it has been played and has not yet stopped emitting.
    bool emitting() const;
    /// Removes what is in the air too.
    void Clear();

    std::vector<Picture> pictures;

private:
    void DrawParticle(DrawList& list, int index, double born) const;
    Routine RecordTrail();
    Vec2 TrailOffsetAt(double time) const;

    struct TrailPoint {
        double time;
        Vec3 position;
    };

    std::vector<Colour> colours_;
    int burst_ = 0;
    float rate_ = 0;
    float duration_ = 0;
    float delay_ = 0;
    Vec2 life_{0.6f, 0.6f};
    Vec2 speed_;
    Vec2 direction_{0, 360};
    Vec2 radius_;
    Vec2 box_;
    Vec2 gravity_;
    float drag_ = 0;
    Vec2 size_{1, 1};
    Vec2 angle_;
    Vec2 spin_;
    std::optional<Curve> sizeOverLife_;
    std::optional<Curve> alphaOverLife_;
    bool align_ = false;
    bool trail_ = false;
    bool prewarm_ = false;
    bool autoPlay_ = true;

    double startTime_ = 0;
    double stopTime_ = 0;
    bool playing_ = false;
    uint32_t seed_ = 0;
    int burstShown_ = 0;
    std::deque<TrailPoint> trailPoints_;
};

/// Calls `StopEmitting` on every spray on or below the object.
void StopParticles(Ref<Object> object);

}  // namespace quintaro
