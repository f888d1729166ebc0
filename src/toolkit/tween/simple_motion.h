#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

enum class SimplemotionStatus { None, Success, Running, Pause };

/// A motion that code starts in one call and that passes through a list of values, on game time. An object has one of
/// each kind: starting another replaces it and drops its callbacks. An empty list throws.
class Simplemotion_CurveTween : public Component {
public:
    using SimplemotionCallBack = std::function<void(Simplemotion_CurveTween&)>;

    /// The blend of evenly spaced stages. Beyond 0 and 1 it carries on along the first or the last stretch.
    static float ListLerp(std::span<const float> list, float value);

    void Update() override;
    void OnStop();
    void OnPause();
    void OnContinue();
    SimplemotionStatus status() const { return mStatus; }
    float curveValue() const { return mCurveValue; }

    /// What is destroyed when the motion has ended: the object, or this component.
    bool mIsDeleteObjOver = false;
    bool mIsDeleteMonoOver = false;

protected:
    void OnStart(std::vector<float> values, float time, Curve curve, SimplemotionCallBack callback);
    virtual void ValueUpdate(float value) = 0;
    virtual void OnSuccess() {}

private:
    std::vector<float> mValueList;
    Curve animationCurve;
    float durationTime = 1;
    SimplemotionCallBack mCallback;
    float _timeStamp = 0;
    float mCurveValue = 0;
    SimplemotionStatus mStatus = SimplemotionStatus::None;
};

/// Scales its object evenly.
class Simplemotion_EqualScale final : public Simplemotion_CurveTween {
public:
    static Simplemotion_EqualScale& Create(Ref<Object> go, std::vector<float> values, float time, Curve curve = {},
                                           SimplemotionCallBack callback = {});
    void SetValue(float value) { object()->SetScale(value); }

private:
    void ValueUpdate(float value) override { SetValue(value); }
};

/// Hands its value to a callback in every frame, and once more at the end with the flag set.
class Simplemotion_Value final : public Simplemotion_CurveTween {
public:
    using SimplemotionValueUpdate = std::function<void(float value, bool isFinal)>;

    static Simplemotion_Value& Create(Ref<Object> go, std::vector<float> values, float time, Curve curve,
                                      SimplemotionValueUpdate updates);
    void SetValue(float value) { mNowValue = value; }

private:
    void ValueUpdate(float value) override;
    void OnSuccess() override;

    float mNowValue = 0;
    SimplemotionValueUpdate mUpdates;
};

}  // namespace quintaro
