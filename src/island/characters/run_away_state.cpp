/*
 * Plays a character's flight from a frightening cell as a chain of steps in mCheckState: scare,
 * run, pant, then back to the default state. Enter picks the first step, Execute carries the chain
 * on frame by frame, and Flee chooses where to run. The scare and the panting end by callback or
 * when mWaitTime runs out, whichever comes first; each callback tests the step, so a late one
 * cannot turn the chain back.
 */
#include "core/island/map_grid.h"
#include "core/util/ground_plane.h"
#include "engine/base/time.h"
#include "island/characters/role.h"
#include "island/characters/role_animation.h"
#include "island/characters/role_behaviour.h"
#include "island/characters/role_states.h"
#include "island/characters/walk_map.h"

namespace quintaro {
namespace {

/// Steps of the flight.
enum Step { kSkip, kScare, kScared, kFlee, kRunning, kPant, kPanting, kDone };

// The pointer to member lets one helper serve both mScare and mPant. A player of another type, or
// a clip without a length, gives the fallback.
float LengthOr(ARoleAniPlayer& player, const std::string CommonRoleAniPlayer::*clip, float fallback) {
    const auto* common = dynamic_cast<const CommonRoleAniPlayer*>(&player);
    return common ? common->ClipLength(common->*clip).value_or(fallback) : fallback;
}

}  // namespace

void RunAwayState::Enter() {
    // With kSkip the first Execute falls to its default branch and returns to the default state.
    mCheckState = CanReact(*role()) ? kScare : kSkip;
}

void RunAwayState::Execute() {
    ARoleAniPlayer& player = *role()->aniPlayer();
    switch (mCheckState) {
        case kScare:
            player.Scare({this, [this] {
                              if (mCheckState == kScared) mCheckState = kFlee;
                          }});
            // Also when a missing clip has called back at once: the role then stands scared for the fallback time.
            mWaitTime = LengthOr(player, &CommonRoleAniPlayer::mScare, kFallbackSeconds);
            mCheckState = kScared;
            return;
        case kScared:
            mWaitTime -= Time::Delta();
            if (mWaitTime <= 0) mCheckState = kFlee;
            return;
        case kFlee: return Flee();
        case kRunning:
            // A run cancelled on the way (the role was selected) never calls back.
            if (role()->behavior()->state() == RoleBehaviorState::Idle) {
                stateAI().TurnToDefaultState();
                mCheckState = -1;
            }
            return;
        case kPant:
            player.Pant({this, [this] {
                             if (mCheckState == kPanting) mCheckState = kDone;
                         }});
            mWaitTime = LengthOr(player, &CommonRoleAniPlayer::mPant, kFallbackSeconds);
            mCheckState = kPanting;
            return;
        case kPanting:
            mWaitTime -= Time::Delta();
            if (mWaitTime <= 0) mCheckState = kDone;
            return;
        default:
            stateAI().TurnToDefaultState();
            mCheckState = -1;
            return;
    }
}

void RunAwayState::Flee() {
    PathMap& map = *PathMap::instance();
    PathGrid& grid = *map.pathGrid();
    const Vec2 scare = map.GetCellCenterWorld(mScreNodePos.x, mScreNodePos.y);
    const Vec2 standing = role()->behavior()->PlanePosition();
    // Normalizing a zero vector would give NaN, so a character exactly on the frightening point
    // gets no direction and its own cell is tried first.
    const Vec2 away = standing == scare ? Vec2(0) : glm::normalize(standing - scare);

    PathGridNode* node = grid.GetNodeByWorldPos(standing + kFleeDistance * away);
    // The search starts from where the character stands, not from the point it aimed at.
    if (!node || !node->walkable) node = grid.GetNearestWalkableNode(standing);
    if (!node) {
        mCheckState = kDone;
        return;
    }
    const Vec2 target = VectorIntExtend::ToXYPlane(MapGrid::Instance->GetNodeCenterWorldPos(node->pos.x, node->pos.y));
    const bool accepted = role()->behavior()->RunTo(target,
                                                    {this,
                                                     [this] {
                                                         if (mCheckState == kRunning) mCheckState = kPant;
                                                     }},
                                                    true);
    // A callback made inside RunTo would still find kFlee and be ignored. A refused run skips the
    // panting.
    mCheckState = accepted ? kRunning : kDone;
}

}  // namespace quintaro
