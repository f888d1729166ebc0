/*
 * Writes the tweened values to the object in each `onUpdate`; the relative ones build on the
 * `origin_` saved in `onPrepare`, so steps do not add up. `Tween_Rotate` instead hands one endless
 * tween to the engine.
 */
#include "toolkit/tween/property_tweens.h"

#include "engine/engine.h"

namespace quintaro {

void TweenColor_uGui::onPrepare() {
    _compList = object()->GetAllInChildren<Graphic>(Inactive::Skip);
    if (_compList.empty()) SetEnabled(false);
}

void TweenColor_uGui::onUpdate() {
    const Colour colour = current();
    // The list dates from `onPrepare`, so a graphic may have been destroyed since and is skipped.
    for (const Ref<Graphic> graphic : _compList) {
        if (graphic) graphic->colour = colour;
    }
}

void TransformTween::Bind(Binder& bind) {
    RangeTween::Bind(bind);
    bind.Field("_isRelative", _isRelative);
}

void TweenPos::onUpdate() {
    const Vec3 position = _isRelative ? origin_ + current() : current();
    // The anchored position holds only x and y, so z goes in separately as the depth.
    object()->SetAnchoredPosition(Vec2(position));
    object()->SetDepth(position.z);
}

void TweenBezierPos::Bind(Binder& bind) {
    TweenComponent::Bind(bind);
    bind.Field("mStartPos", mStartPos);
    bind.Field("mEndPos", mEndPos);
    bind.Field("p1", p1);
    bind.Field("p2", p2);
}

void TweenBezierPos::onUpdate() {
    object()->SetPosition(Bezier(mStartPos, p1, p2, mEndPos, fraction()));
}

void Tween_Rotate::Bind(Binder& bind) {
    bind.Field("timeOfCircle", timeOfCircle);
    bind.Field("isClockwise", isClockwise);
}

void Tween_Rotate::Start() {
    // Stops whatever tweens already run on the object, so that two turns do not add up.
    tween::Kill(object());
    const Vec3 turn{0, 0, isClockwise ? -360 : 360};
    tween::Turn(object(), turn, timeOfCircle).SetRelative().SetEase(Ease::Linear).SetLoops(kForever);
}

REGISTER_COMPONENT(TweenAlpha_uGui);
REGISTER_COMPONENT(TweenColor_uGui);
REGISTER_COMPONENT(TweenPos);
REGISTER_COMPONENT(TweenRot);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenBezierPos);
REGISTER_COMPONENT(Tween_Rotate);

}  // namespace quintaro
