/*
 * Plays one reaction clip and then returns the role to its default state. mCheckState carries the
 * progress: Enter sets 1 for a role that can react and 0 for one that cannot, Execute starts the
 * clip and moves on to 2, and Finish leaves -1, with which Execute does nothing until the next
 * Enter.
 */
#include "engine/base/time.h"
#include "island/characters/role.h"
#include "island/characters/role_animation.h"
#include "island/characters/role_behaviour.h"
#include "island/characters/role_states.h"

namespace quintaro {

bool CanReact(ARole& role) {
    // A behaviour of another type gives null here and counts as unable to react.
    const Ref<CommonRoleBehavior> behaviour = role.behavior().As<CommonRoleBehavior>();
    return behaviour && behaviour->state() != RoleBehaviorState::Jump;
}

CelebrateState::CelebrateState() : ReactionState(&ARoleAniPlayer::Celebrate, &CommonRoleAniPlayer::mCelebrate) {}

DispiritedState::DispiritedState() : ReactionState(&ARoleAniPlayer::Dispirited, &CommonRoleAniPlayer::mDispirited) {}

void ReactionState::Enter() {
    mCheckState = CanReact(*role()) ? 1 : 0;
}

void ReactionState::Finish() {
    stateAI().TurnToDefaultState();
    mCheckState = -1;
}

void ReactionState::Execute() {
    switch (mCheckState) {
        case 0: return Finish();
        case 1: {
            ARoleAniPlayer& player = *role()->aniPlayer();
            // The clip's end and the wait both end the reaction; the later finds it over.
            (player.*play_)({this, [this] {
                                 if (mCheckState > 0) Finish();
                             }});
            mWaitTime = kFallbackSeconds;
            if (const auto* common = dynamic_cast<const CommonRoleAniPlayer*>(&player)) {
                mWaitTime = common->ClipLength(common->*clip_).value_or(kFallbackSeconds);
            }
            // The player may call back before it returns, as PlayOnce does for a missing clip; the
            // -1 set by Finish must then stand.
            if (mCheckState == 1) mCheckState = 2;
            return;
        }
        case 2:
            mWaitTime -= Time::Delta();
            if (mWaitTime <= 0) Finish();
            return;
        default: return;
    }
}

}  // namespace quintaro
