#pragma once

#include "engine/scene/component.h"

namespace quintaro {

enum class eTweenType { Once, Loop, PingPong };

/// The timing shared by the tween components, which templates carry and code restarts with `replay`. They advance in
/// `Update`, so killing all tweens does not touch them. A `Once` tween raises `_onEnd` one frame after its last update
/// and then disables itself; the others raise it each time they reach the far end. In a template "_onEnd" names an
/// action.
class TweenComponent : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void replay();
    void setDelay(float seconds) { _delay = seconds; }
    /// Adds a tween of the same class and settings to `target`, without listeners.
    Ref<TweenComponent> copyTo(Ref<Object> target);

    float _delay = 0;
    float _duration = 1;
    eTweenType _tweenType = eTweenType::Once;
    Curve _curve{Ease::InOutSine};
    bool _useTimeScale = false;
    bool _randStartDelay = false;
    bool _randStartTime = false;
    /// Apply the start value at once when started or replayed.
    bool _preUpdate = true;
    Signal<> _onEnd;

protected:
    /// Runs once before the first `onUpdate`: the moment to note where the object rests.
    virtual void onPrepare() {}
    virtual void onUpdate() = 0;

    /// The share of the pass gone by: a little above 1 on the last update, negative on a ping-pong's way back.
    float fraction() const { return _duration > 0 ? _timeStamp / _duration : 1; }
    float curvePercent() const { return _curve.Evaluate(Clamp01(std::abs(fraction()))); }

private:
    void DrawRandomStart();
    void Prepare();
    void RaiseEnd();

    Action endAction_;
    float _delayStamp = 0;
    float _timeStamp = 0;
    bool prepared_ = false;
};

}  // namespace quintaro
