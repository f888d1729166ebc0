#pragma once

#include "toolkit/tween/tween_component.h"

namespace quintaro {

// Templates may use TweenAlpha_uGui, TweenColor_uGui, TweenPos, TweenRot and TweenScale (`_from`, `_to`,
// `_isRelative`), TweenPos_Frame, TweenRot_Frame and TweenScale_Frame (`_frames`, `_isRelative`) and Tween_Rotate
// (`timeOfCircle`, `isClockwise`).

/// Moves an object along a cubic Bezier curve in world space, on game time.
class TweenBezierPos : public TweenComponent {
public:
    void SetBezierDuration(float seconds) { _duration = seconds; }
    Ref<TweenComponent> copyTo(Ref<Object> target) const override;

    Vec3 mStartPos{}, mEndPos{}, p1{}, p2{};

protected:
    void onUpdate() override;
};

}  // namespace quintaro
