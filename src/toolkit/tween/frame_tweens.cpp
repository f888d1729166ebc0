/*
 * Each `Show` applies a frame that `FrameTween` has already blended, as it stands or relative to
 * the state saved in `onPrepare`: position and angle add, scale multiplies.
 */
#include "toolkit/tween/frame_tweens.h"

namespace quintaro {

void TweenPos_Frame::Show(Vec3 frame) {
    object()->SetAnchoredPosition(_isRelative ? _oriPos + Vec2(frame) : Vec2(frame));
}

void TweenRot_Frame::Show(Vec2 frame) {
    object()->SetAngle(_isRelative ? _oriAngle + frame.x : frame.x);
}

void TweenScale_Frame::Show(Vec3 frame) {
    object()->SetScale(Vec3(_isRelative ? _oriScale * Vec2(frame) : Vec2(frame), 1));
}

REGISTER_COMPONENT(TweenPos_Frame);
REGISTER_COMPONENT(TweenRot_Frame);
REGISTER_COMPONENT(TweenScale_Frame);

}  // namespace quintaro
