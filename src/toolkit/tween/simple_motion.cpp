/*
 * `Create` finds or adds the component, starts the motion and sets the first value at once;
 * `Update` then moves the clock, bends it by the curve and passes the blended value to
 * `ValueUpdate`. At the end come `OnSuccess`, the callback and any destruction, in that order.
 */
#include "toolkit/tween/simple_motion.h"

#include "engine/engine.h"

namespace quintaro {

using enum SimplemotionStatus;

// For {0, 1.2, 1} and 0.75 there are two stretches, `low` is 1 and the rest is 1.5 - 1 = 0.5,
// giving 1.1. The `min` keeps `low + 1` inside the list at value 1. The list must not be empty.
float Simplemotion_CurveTween::ListLerp(std::span<const float> list, float value) {
    if (list.size() < 2) return list.front();
    const int stretches = SizeOf(list) - 1;
    const int low = std::min(static_cast<int>(Clamp01(value) * stretches), stretches - 1);
    return Lerp(list[low], list[low + 1], value * stretches - low);
}

void Simplemotion_CurveTween::OnStart(std::vector<float> values, float time, Curve curve,
                                      SimplemotionCallBack callback) {
    OnStop();
    if (values.empty()) Fail("a simple motion needs at least one value");
    mValueList = std::move(values);
    durationTime = time;
    animationCurve = std::move(curve);
    mCallback = std::move(callback);
    mStatus = Running;
}

void Simplemotion_CurveTween::Update() {
    if (mStatus != Running) return;
    _timeStamp = std::min(_timeStamp + Time::Delta(), durationTime);
    // A duration of zero succeeds on the first update, so the division below is never reached with
    // it.
    if (_timeStamp >= durationTime) mStatus = Success;
    mCurveValue = animationCurve.Evaluate(mStatus == Success ? 1 : _timeStamp / durationTime);
    ValueUpdate(ListLerp(mValueList, mCurveValue));
    if (mStatus != Success) return;

    OnSuccess();
    // Runs a copy, because the callback may start this motion again and so replace `mCallback`
    // while it is running.
    if (const SimplemotionCallBack callback = mCallback) callback(*this);
    if (mIsDeleteObjOver) {
        Destroy(object());
    } else if (mIsDeleteMonoOver) {
        Destroy(Ref<Component>(this));
    }
}

void Simplemotion_CurveTween::OnStop() {
    mStatus = None;
    _timeStamp = 0;
    mCurveValue = 0;
}

void Simplemotion_CurveTween::OnPause() {
    if (mStatus == Running) mStatus = Pause;
}

void Simplemotion_CurveTween::OnContinue() {
    if (mStatus == Pause) mStatus = Running;
}

Simplemotion_EqualScale& Simplemotion_EqualScale::Create(Ref<Object> go, std::vector<float> values, float time,
                                                         Curve curve, SimplemotionCallBack callback) {
    Simplemotion_EqualScale& motion = *go->GetOrAdd<Simplemotion_EqualScale>();
    // `values` is copied, not moved, because `front()` is read afterwards.
    motion.OnStart(values, time, std::move(curve), std::move(callback));
    motion.SetValue(values.front());
    return motion;
}

Simplemotion_Value& Simplemotion_Value::Create(Ref<Object> go, std::vector<float> values, float time, Curve curve,
                                               SimplemotionValueUpdate updates) {
    Simplemotion_Value& motion = *go->GetOrAdd<Simplemotion_Value>();
    motion.OnStart(values, time, std::move(curve), {});
    motion.mUpdates = std::move(updates);
    motion.SetValue(values.front());
    return motion;
}

// In the last frame the callback runs twice with the same value: here with false, then from
// `OnSuccess` with true.
void Simplemotion_Value::ValueUpdate(float value) {
    SetValue(value);
    if (const SimplemotionValueUpdate updates = mUpdates) updates(mNowValue, false);
}

void Simplemotion_Value::OnSuccess() {
    if (const SimplemotionValueUpdate updates = mUpdates) updates(mNowValue, true);
}

}  // namespace quintaro
