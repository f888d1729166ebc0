#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/skeleton.h"
#include "island/characters/role_callback.h"

namespace quintaro {

/// Plays named skeletal clips with a completion.
namespace SkeletonAnimationExetention {

/// Replaces what plays on track 0; `onFinish` is called at the end of every pass of the clip.
Ref<TrackEntry> PlayAnimation(Skeleton& ani, std::string_view name, bool loop, RoleCallback onFinish = {});
/// Takes the skeleton's opacity from where it is to `endValue` in `time` seconds, then calls `onFinish`.
void DoFade(Skeleton& ski, float endValue, float time, RoleCallback onFinish = {});
/// Hides the skeleton for its first frame.
void DelayEnableRenderer(Skeleton& ski);

}  // namespace SkeletonAnimationExetention

/// Turns what a role's states and behaviour ask for into clips of its skeleton, always on track 0: a request replaces
/// whatever plays, and a replaced reaction reports nothing.
class ARoleAniPlayer : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void Idle() = 0;
    virtual void Run() = 0;
    virtual void StartJump(RoleCallback _endcall) = 0;
    virtual void EndJump(RoleCallback _endcall) = 0;
    virtual void Celebrate(RoleCallback _endcall) = 0;
    virtual void Dispirited(RoleCallback _endcall) = 0;
    virtual void Scare(RoleCallback _endcall) = 0;
    virtual void Pant(RoleCallback _endcall) = 0;

    Ref<Skeleton> skAni;
};

/// The clips are named per role. A one-shot clip that the skeleton lacks is not played and its completion is called at
/// once, so that nobody waits for it; the idle clip must exist.
class CommonRoleAniPlayer : public ARoleAniPlayer {
public:
    void Bind(Binder& bind) override;

    void Idle() override;
    void Run() override;
    /// When the take-off ends, calls back and starts the flight's loop. The jump's clips call back also when they are
    /// cleared or replaced before their end, so that a jump always lands.
    void StartJump(RoleCallback _endcall) override;
    void EndJump(RoleCallback _endcall) override;
    void Celebrate(RoleCallback _endcall) override { PlayOnce(mCelebrate, std::move(_endcall)); }
    void Dispirited(RoleCallback _endcall) override { PlayOnce(mDispirited, std::move(_endcall)); }
    void Scare(RoleCallback _endcall) override { PlayOnce(mScare, std::move(_endcall)); }
    void Pant(RoleCallback _endcall) override { PlayOnce(mPant, std::move(_endcall)); }

    /// The length of a clip of the skeleton, or nothing when it lacks it.
    std::optional<float> ClipLength(const std::string& clip) const;

    std::string idleClip;
    std::vector<std::string> runClips;
    std::string mUpJump, mJumping, mDownJump;
    std::string mCelebrate, mDispirited, mScare, mPant;

private:
    /// False, after calling back at once, when the skeleton lacks the clip.
    bool PlayOnce(const std::string& clip, RoleCallback _endcall);
    void PlayJumpPhase(const std::string& clip, RoleCallback _endcall, bool thenFly);
};

}  // namespace quintaro
