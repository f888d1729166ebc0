#pragma once

#include <vector>

#include "toolkit/tween/tween_component.h"

namespace quintaro {

/// A tween between the fields "_from" and "_to".
template <class Value>
class RangeTween : public TweenComponent {
public:
    explicit RangeTween(Value neutral) : _from(neutral), _to(neutral) {}

    void Bind(Binder& bind) override {
        TweenComponent::Bind(bind);
        bind.Field("_from", _from);
        bind.Field("_to", _to);
    }

    Value _from;
    Value _to;

protected:
    Value current() const { return Lerp(_from, _to, curvePercent()); }
};

/// The opacity of the object and all below it.
class TweenAlpha_uGui final : public RangeTween<float> {
public:
    TweenAlpha_uGui() : RangeTween(1) {}

private:
    void onUpdate() override { object()->alpha = current(); }
};

/// The colour of every graphic that is active on or below the object when the tween begins.
class TweenColor_uGui final : public RangeTween<Colour> {
public:
    TweenColor_uGui() : RangeTween(kWhite) {}

private:
    void onPrepare() override;
    void onUpdate() override;

    std::vector<Ref<Graphic>> _compList;
};

/// A tween of the local transform; with "_isRelative" its values count from how the object rests.
class TransformTween : public RangeTween<Vec3> {
public:
    using RangeTween::RangeTween;
    void Bind(Binder& bind) override;

    bool _isRelative = true;

protected:
    Vec3 origin_{};
};

/// The position from the object's anchor.
class TweenPos final : public TransformTween {
public:
    TweenPos() : TransformTween(Vec3(0)) {}

private:
    void onPrepare() override { origin_ = Vec3(object()->anchoredPosition(), object()->localPosition().z); }
    void onUpdate() override;
};

class TweenRot final : public TransformTween {
public:
    TweenRot() : TransformTween(Vec3(0)) {}

private:
    void onPrepare() override { origin_ = object()->rotation(); }
    void onUpdate() override { object()->SetRotation(_isRelative ? origin_ + current() : current()); }
};

class TweenScale final : public TransformTween {
public:
    TweenScale() : TransformTween(Vec3(1)) {}

private:
    void onPrepare() override { origin_ = object()->scale(); }
    void onUpdate() override { object()->SetScale(_isRelative ? origin_ * current() : current()); }
};

/// Moves an object along a cubic Bezier curve in world space, on game time and without the ease.
class TweenBezierPos final : public TweenComponent {
public:
    TweenBezierPos() { _useTimeScale = true; }
    void Bind(Binder& bind) override;
    void SetBezierDuration(float seconds) { _duration = seconds; }

    Vec3 mStartPos{}, mEndPos{}, p1{}, p2{};

private:
    void onUpdate() override;
};

/// Spins its object without end. Fields: "timeOfCircle", "isClockwise".
class Tween_Rotate final : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    /// Counts only before the start.
    void SetSpeed(float secondsPerTurn) { timeOfCircle = secondsPerTurn; }

private:
    float timeOfCircle = 1;
    bool isClockwise = false;
};

}  // namespace quintaro
