/*
 * Ends effects after a fixed time, at the end of a clip or on an action from their template.
 * Pooled effects go back to PoolMaster and the others are destroyed or just hidden. The
 * clip-driven ones share a listener that connects to the skeleton once and leaves the ending to
 * OnClipComplete; two of them change the board first.
 */
#include "board/effects/effect_lifetimes.h"

#include "board/blockers/hens.h"
#include "board/blockers/ice_creams.h"
#include "board/effects/board_access.h"
#include "level/hud/extra_moves.h"
#include "level/hud/head_up_display.h"

namespace quintaro {

REGISTER_COMPONENT(AutoKillEffect);
REGISTER_COMPONENT(SelfKillEffect);
REGISTER_COMPONENT(AnimationEffect_Pool);
REGISTER_COMPONENT(Aux_SpineFx);
REGISTER_COMPONENT(DragonEggEffect);
REGISTER_COMPONENT(BombEffectManager);
REGISTER_COMPONENT(IceCreamBlastEffect);
REGISTER_COMPONENT(DragonBearManager);
REGISTER_COMPONENT(AnimEventDestroy);

void AutoKillEffect::Start() {
    DestroyAfter(object(), 1);
}

void SelfKillEffect::Bind(Binder& bind) {
    bind.Field("delayTime", delayTime);
}

// The countdown starts at each enabling, because a pooled object is used many times over.
void SelfKillEffect::OnEnable() {
    StartRoutine(Expire());
}

Routine SelfKillEffect::Expire() {
    co_await Seconds(delayTime);
    PoolMaster::DespawnItem(object());
}

// The subclasses play on `skeleton_` in OnEnable, so it has to be found here first. The handler is
// connected once and serves each later reuse.
void ClipEndListener::Awake() {
    skeleton_ = object()->GetInChildren<Skeleton>();
    skeleton_->onComplete.Connect(this, [this](const TrackEntry&) { OnClipComplete(); });
}

void AnimationEffect_Pool::OnClipComplete() {
    PoolMaster::DespawnItem(object());
}

void Aux_SpineFx::OnClipComplete() {
    Destroy(object());
}

void BombEffectManager::Bind(Binder& bind) {
    bind.Action("BombOut", &BombEffectManager::BombOut);
}

// The smoke loops, so it has no end of its own and stays until BombOut replaces the clip.
void BombEffectManager::Start() {
    Get<Skeleton>()->Queue("xiangzi_BZ_XH", true);
}

// The handler sits on the entry of this one clip, not on the skeleton, so a finished round of the
// smoke loop does not destroy the object.
void BombEffectManager::BombOut() {
    Get<Skeleton>()->Play("xiangzi_BZ_TC")->onComplete.Connect(this, [this](const TrackEntry&) { Destroy(object()); });
}

void IceCreamBlastEffect::OnEnable() {
    skeleton_->Play("penshe");
}

// SetPos must have named the cell before the clip ends, as a pooled copy still holds the target of
// its last use. Without a running game the icing is skipped, but the object still returns to the
// pool.
void IceCreamBlastEffect::OnClipComplete() {
    if (M_GamePlay::Instance) TheBoard().iceCreams.SetItemIcing(target_);
    PoolMaster::DespawnItem(object());
}

void DragonBearManager::OnEnable() {
    skeleton_->Play("chufa");
}

void DragonBearManager::OnClipComplete() {
    // The cell is worked out from where the object stands when the clip ends, so this has to come
    // before the despawn.
    if (M_GamePlay::Instance) TheBoard().hens.BearEgg(CellAtWorld(object()->position()));
    PoolMaster::DespawnItem(object());
}

void AnimEventDestroy::Bind(Binder& bind) {
    bind.Action("DestroyGameobject", &AnimEventDestroy::DestroyGameobject);
    bind.Action("CompleteCallBack", &AnimEventDestroy::CompleteCallBack);
    bind.Action("ShowEffect", &AnimEventDestroy::ShowEffect);
}

void AnimEventDestroy::DestroyGameobject() {
    object()->SetActive(false);
}

// The callback runs while the object is still active. It is kept afterwards, so a template that is
// shown again runs it again.
void AnimEventDestroy::CompleteCallBack() {
    if (callBackAction) callBackAction();
    DestroyGameobject();
}

void AnimEventDestroy::ShowEffect() {
    UIHeadManager::Instance->extraMoves.ShowEffect();
}

}  // namespace quintaro
