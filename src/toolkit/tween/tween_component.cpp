/*
 * Counts a tween through its delay and its passes, one `Update` at a time, and leaves the visible
 * effect to the subclass's `onUpdate`. `_delayStamp` has to reach `_delay` before `_timeStamp`
 * moves, and subclasses read the latter through `fraction`. `Start` and `replay` share `Prepare`,
 * so `onPrepare` runs once however often the tween is replayed.
 */
#include "toolkit/tween/tween_component.h"

#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr float kLeastRandomDelay = 0.001f;

}  // namespace

void TweenComponent::Bind(Binder& bind) {
    bind.Field("_delay", _delay);
    bind.Field("_duration", _duration);
    bind.Field("_tweenType", _tweenType);
    bind.Field("_curve", _curve);
    bind.Field("_useTimeScale", _useTimeScale);
    bind.Field("_randStartDelay", _randStartDelay);
    bind.Field("_randStartTime", _randStartTime);
    bind.Field("_preUpdate", _preUpdate);
    bind.Field("_onEnd", endAction_);
}

void TweenComponent::Awake() {
    DrawRandomStart();
}

void TweenComponent::Start() {
    Prepare();
    if (_preUpdate) onUpdate();
}

void TweenComponent::Update() {
    const float step = _useTimeScale ? Time::Delta() : Time::kStep;
    if (_delayStamp < _delay) {
        _delayStamp += step;
        return;
    }
    if (_tweenType == eTweenType::Once && _timeStamp > _duration) {
        // Disabled first, so that a listener can replay it.
        SetEnabled(false);
        return RaiseEnd();
    }
    _timeStamp += step;
    if (_tweenType != eTweenType::Once && _timeStamp > _duration) {
        // The excess carries over into the next pass. With a duration of 1, a stamp of 1.02
        // becomes 0.02 in a loop but -0.98 in a ping-pong, whose absolute value falls to 0 and
        // then climbs again.
        _timeStamp -= _tweenType == eTweenType::Loop ? _duration : 2 * _duration;
        RaiseEnd();
    }
    onUpdate();
}

void TweenComponent::replay() {
    SetEnabled(true);
    _delayStamp = 0;
    _timeStamp = 0;
    Prepare();
    if (_preUpdate) onUpdate();
}

Ref<TweenComponent> TweenComponent::copyTo(Ref<Object> target) {
    auto& copy = static_cast<TweenComponent&>(target->Add(type()));
    Binder from;
    Binder to;
    Bind(from);
    copy.Bind(to);
    for (size_t i = 0; i < from.fields.size(); ++i) {
        // The two lists pair up by position, which holds because both objects have the same class
        // and bind their fields in the same order.
        from.fields[i].type->copy(to.fields[i].address, from.fields[i].address, [](Handle&) {});
    }
    copy.endAction_ = {};
    copy.DrawRandomStart();
    return copy;
}

void TweenComponent::DrawRandomStart() {
    // The draw shortens the wait: with a delay of 2, a stamp of 1.5 leaves half a second.
    if (_randStartDelay && _delay > kLeastRandomDelay) _delayStamp = Random::Looks().Range(0.0f, _delay);
    if (_randStartTime) _timeStamp = Random::Looks().Range(0.0f, _duration);
}

void TweenComponent::Prepare() {
    if (!std::exchange(prepared_, true)) onPrepare();
}

void TweenComponent::RaiseEnd() {
    endAction_();
    _onEnd();
}

}  // namespace quintaro
