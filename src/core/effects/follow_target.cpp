/*
 * Takes the offset once, when a target is set, and places the object by it in `LateUpdate`.
 */
#include "core/effects/follow_target.h"

namespace quintaro {

REGISTER_COMPONENT(FollowTarget);

void FollowTarget::SetTarget(Ref<Object> newTarget, bool followRotation) {
    constexpr float kInFront = -0.2f;
    if (!newTarget) return;
    target = newTarget;
    isRotate = followRotation;
    // The object must be in place before this call: one at its target's position gets (0, 0,
    // -0.2).
    offsetPos = object()->position() - target->position() + Vec3(0, 0, kInFront);
}

void FollowTarget::Bind(Binder& bind) {
    bind.Field("target", target);
    bind.Field("offsetPos", offsetPos);
    bind.Field("isRotate", isRotate);
}

void FollowTarget::LateUpdate() {
    if (!target) return;
    object()->SetPosition(target->position() + offsetPos);
    if (isRotate) object()->SetRotation(target->rotation());
}

}  // namespace quintaro
