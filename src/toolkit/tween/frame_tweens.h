#pragma once

#include <vector>

#include "toolkit/tween/tween_component.h"

namespace quintaro {

/// A tween that runs in straight lines through "_frames", without the ease. The last number of a frame is its time, and
/// the last frame's time stands for the whole duration. Fewer than two frames are an error.
template <class Frame>
class FrameTween : public TweenComponent {
public:
    void Bind(Binder& bind) override {
        TweenComponent::Bind(bind);
        bind.Field("_frames", _frames);
        bind.Field("_isRelative", _isRelative);
    }

    std::vector<Frame> _frames;
    bool _isRelative = true;

private:
    virtual void Show(Frame frame) = 0;

    static float TimeOf(const Frame& frame) { return frame[Frame::length() - 1]; }

    void onUpdate() final {
        if (_frames.size() < 2) {
            SetEnabled(false);
            Fail("need at least 2 frame");
        }
        const float time = fraction() * TimeOf(_frames.back());
        size_t next = 1;
        while (next + 1 < _frames.size() && TimeOf(_frames[next]) <= time) ++next;
        const Frame& before = _frames[next - 1];
        const float span = TimeOf(_frames[next]) - TimeOf(before);
        Show(Lerp(before, _frames[next], span > 0 ? Clamp01((time - TimeOf(before)) / span) : 1.0f));
    }
};

/// Frames are [x, y, time].
class TweenPos_Frame final : public FrameTween<Vec3> {
    void onPrepare() override { _oriPos = object()->anchoredPosition(); }
    void Show(Vec3 frame) override;

    Vec2 _oriPos{};
};

/// Frames are [degrees, time].
class TweenRot_Frame final : public FrameTween<Vec2> {
    void onPrepare() override { _oriAngle = object()->angle(); }
    void Show(Vec2 frame) override;

    float _oriAngle = 0;
};

/// Frames are [x, y, time].
class TweenScale_Frame final : public FrameTween<Vec3> {
    void onPrepare() override { _oriScale = Vec2(object()->scale()); }
    void Show(Vec3 frame) override;

    Vec2 _oriScale{};
};

}  // namespace quintaro
