#pragma once

#include "engine/scene/component.h"

namespace quintaro {

enum class eTweenType { Once, Loop, PingPong };

/// The timing shared by the tween components, which templates carry and code restarts with `replay`. They advance in
/// `Update`, so killing all tweens does not touch them. A `Once` tween raises `_onEnd` one frame after its last update
/// and then disables itself.
class TweenComponent : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void replay();
    void setDelay(float seconds) { _delay = seconds; }
    /// Adds a tween of the same class and settings to `target`.
    virtual Ref<TweenComponent> copyTo(Ref<Object> target) const = 0;

    float _delay = 0;
    float _duration = 1;
    eTweenType _tweenType = eTweenType::Once;
    Curve _curve;
    bool _useTimeScale = false;
    bool _randStartDelay = false;
    bool _randStartTime = false;
    /// Apply the start value at once when started or replayed.
    bool _preUpdate = true;
    Signal<> _onEnd;

protected:
    virtual void onUpdate() = 0;
};

}  // namespace quintaro
