/*
 * Three components that, on each update, copy something from another object: the camera's
 * rotation, a position, or a rectangle to clip to.
 */
#include "level/hud/followers.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(FaceCamScript);
REGISTER_COMPONENT(CameraF);
REGISTER_COMPONENT(MaskClipFollow);

void FaceCamScript::Update() {
    if (!Camera::Main) return;
    // The ancestors' rotations are summed and taken off, so that the parents' turn isn't added to
    // the camera's.
    Vec3 inherited;
    for (Ref<Object> above = object()->parent(); above; above = above->parent()) inherited += above->rotation();
    object()->SetRotation(Camera::Main->object()->rotation() - inherited);
}

void CameraF::Bind(Binder& bind) {
    bind.Field("target", target);
}

void CameraF::Update() {
    if (target) object()->SetPosition(target->position());
}

void MaskClipFollow::Bind(Binder& bind) {
    bind.Field("mMask", mMask);
}

void MaskClipFollow::Awake() {
    object()->GetOrAdd<Mask>();
}

void MaskClipFollow::Update() {
    if (!mMask) return;
    // Size and pivot move the rectangle without moving the object itself.
    const Rect wanted = mMask->worldRect();
    const Vec2 least = object()->WorldToLocal(Vec3(wanted.min, 0));
    const Vec2 size = Vec2(object()->WorldToLocal(Vec3(wanted.max, 0))) - least;
    // An empty rectangle is skipped, as the pivot below divides by the size.
    if (size.x <= 0 || size.y <= 0) return;
    object()->SetSize(size);
    // With least at (-30, -10) and a size of (120, 40), the pivot becomes (0.25, 0.25).
    object()->pivot = -least / size;
}

}  // namespace quintaro
