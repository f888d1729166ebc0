/*
 * Plays a character's clips on its skeleton and tells the caller when they are over. Idle and Run
 * loop, and leave a clip of their own kind alone when it is already playing, so asking again does
 * not restart it. One-shot clips and the two jump phases take a callback, which is called at once
 * when the skeleton lacks the clip, so that whoever waits for it can go on.
 */
#include "island/characters/role_animation.h"

#include <memory>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/motion/delay.h"
#include "engine/motion/tween.h"

namespace quintaro {

REGISTER_COMPONENT(CommonRoleAniPlayer);

namespace SkeletonAnimationExetention {

Ref<TrackEntry> PlayAnimation(Skeleton& ani, std::string_view name, bool loop, RoleCallback onFinish) {
    const Ref<TrackEntry> entry = ani.Play(name, loop);
    if (onFinish) entry->onComplete.Connect(onFinish.owner, [onFinish](const TrackEntry&) { onFinish(); });
    return entry;
}

void DoFade(Skeleton& ski, float endValue, float time, RoleCallback onFinish) {
    const float oldValue = ski.colour.a;
    const Ref<Skeleton> skeleton = ski;
    // The tween gives the share of the way covered: fading from 1 to 0.2, the value 0.5 sets 1 +
    // (0.2 - 1) * 0.5 = 0.6.
    tween::Value(skeleton, 0, 1, time, [skeleton, oldValue, endValue](float value) {
        skeleton->colour.a = oldValue + (endValue - oldValue) * value;
    }).OnComplete(skeleton, [skeleton, endValue, onFinish] {
        skeleton->colour.a = endValue;
        onFinish();
    });
}

void DelayEnableRenderer(Skeleton& ski) {
    ski.SetEnabled(false);
    const Ref<Skeleton> skeleton = ski;
    delayCallFrames(skeleton->object(), 0, [skeleton] {
        // The reference is tested because the skeleton may be gone when the delayed call comes.
        if (skeleton) skeleton->SetEnabled(true);
    });
}

}  // namespace SkeletonAnimationExetention

void ARoleAniPlayer::Bind(Binder& bind) {
    bind.Field("skAni", skAni);
}

void CommonRoleAniPlayer::Bind(Binder& bind) {
    ARoleAniPlayer::Bind(bind);
    bind.Field("idleClip", idleClip);
    bind.Field("runClips", runClips);
    bind.Field("mUpJump", mUpJump);
    bind.Field("mJumping", mJumping);
    bind.Field("mDownJump", mDownJump);
    bind.Field("mCelebrate", mCelebrate);
    bind.Field("mDispirited", mDispirited);
    bind.Field("mScare", mScare);
    bind.Field("mPant", mPant);
}

void CommonRoleAniPlayer::Idle() {
    if (skAni->ClipName() == idleClip) return;
    SkeletonAnimationExetention::PlayAnimation(*skAni, idleClip, true);
}

void CommonRoleAniPlayer::Run() {
    // Each of the run clips counts as running, so a new one is not drawn on every call. An empty
    // list must return here, since the draw below needs at least one clip.
    if (runClips.empty() || Contains(runClips, skAni->ClipName())) return;
    const std::string& clip = runClips[Random::Looks().Range(0, static_cast<int>(runClips.size()))];
    if (skAni->HasClip(clip)) SkeletonAnimationExetention::PlayAnimation(*skAni, clip, true);
}

std::optional<float> CommonRoleAniPlayer::ClipLength(const std::string& clip) const {
    if (!skAni || !skAni->HasClip(clip)) return std::nullopt;
    return skAni->ClipLength(clip);
}

bool CommonRoleAniPlayer::PlayOnce(const std::string& clip, RoleCallback _endcall) {
    if (!skAni->HasClip(clip)) {
        _endcall();
        return false;
    }
    SkeletonAnimationExetention::PlayAnimation(*skAni, clip, false, std::move(_endcall));
    return true;
}

void CommonRoleAniPlayer::StartJump(RoleCallback _endcall) {
    PlayJumpPhase(mUpJump, std::move(_endcall), true);
}

void CommonRoleAniPlayer::EndJump(RoleCallback _endcall) {
    PlayJumpPhase(mDownJump, std::move(_endcall), false);
}

void CommonRoleAniPlayer::PlayJumpPhase(const std::string& clip, RoleCallback _endcall, bool thenFly) {
    if (!skAni->HasClip(clip)) return _endcall();
    const Ref<TrackEntry> entry = SkeletonAnimationExetention::PlayAnimation(*skAni, clip, false);
    // Without a callback nothing is connected, so the loop for the flight is not started either.
    if (!_endcall) return;
    // The pass's end and the entry's end both come for a clip that finishes; only the first acts.
    const auto pending = std::make_shared<bool>(true);
    // Both signals get a copy of this function, so the flag is shared through a pointer; a plain
    // captured bool would be separate in each copy.
    const auto finish = [this, pending, _endcall, thenFly](const TrackEntry&) {
        // Cleared before the callback runs, so that a clip started by it, which may end this
        // entry, cannot bring a second call.
        if (!std::exchange(*pending, false)) return;
        _endcall();
        if (thenFly && skAni->HasClip(mJumping)) SkeletonAnimationExetention::PlayAnimation(*skAni, mJumping, true);
    };
    entry->onComplete.Connect(this, finish);
    entry->onEnd.Connect(this, finish);
}

}  // namespace quintaro
