#include "island/characters/role.h"

#include <cmath>

#include "engine/motion/skeleton.h"
#include "engine/render/graphic.h"
#include "engine/render/perspective.h"
#include "island/characters/role_ai.h"
#include "island/characters/role_animation.h"
#include "island/characters/role_behaviour.h"

namespace quintaro {

REGISTER_COMPONENT(CommonRole);
REGISTER_COMPONENT(FBPlayerRole);

void ARole::Bind(Binder& bind) {
    bind.Field("id", id);
    bind.Field("root", root);
    bind.Field("lv", lv);
    bind.Field("faceCamera", faceCamera);
    bind.Field("autoOffSet", autoOffSet);
}

void ARole::Start() {
    object()->SetRotation(Vec3(0));
    OnCameRotationChange();
    // The skeleton is drawn in the island world's own layer, where the ground, roads and items sort by depth.
    if (aniPlayer() && aniPlayer()->skAni) aniPlayer()->skAni->object()->layer = Layer::Inherit;
}

void ARole::OnCameRotationChange() {
    if (!faceCamera || !root) return;
    // The engine turns it to the camera every frame, whatever the tilt.
    root->GetOrAdd<FacesCamera>();
    if (!autoOffSet) return;
    // Twice the angle, as the island's items have it, so that characters and buildings stand alike.
    const float lift = object()->size().y * 0.5f * std::sin(object()->rotation().x * kPi / 90);
    Vec3 position = root->localPosition();
    position.z = lift;
    root->SetLocalPosition(position);
}

void ARole::SetSortingOrder(int order) {
    if (aniPlayer() && aniPlayer()->skAni) aniPlayer()->skAni->object()->SetOrder(order);
}

Ref<ARoleAniPlayer> ARole::aniPlayer() {
    if (!_aniPlayer) _aniPlayer = Get<ARoleAniPlayer>();
    return _aniPlayer;
}

Ref<ARoleBehavior> ARole::behavior() {
    if (!_behavior) _behavior = Get<ARoleBehavior>();
    return _behavior;
}

Ref<ARoleAI> ARole::ai() {
    if (!_ai) _ai = Get<ARoleAI>();
    return _ai;
}

void FBPlayerRole::Bind(Binder& bind) {
    ARole::Bind(bind);
    bind.Field("mHead", mHead);
}

void FBPlayerRole::Init(const FBPlayerEntity& _data, Picture _tex) {
    mData = _data;
    mHead->picture = _tex;
    // Drawn one unit square, whatever the picture's size.
    if (_tex) mHead->object()->SetScale(Vec3(1 / _tex.size().x, 1 / _tex.size().y, 1));
}

}  // namespace quintaro
