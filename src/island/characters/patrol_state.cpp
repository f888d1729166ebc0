/*
 * Lets a character wander: it waits a random time, runs to a random point nearby and waits again
 * once the behaviour reports the run's end. While no run is pending it also checks at intervals
 * that the character stands on a walkable cell, and otherwise sends it to the nearest one. The
 * move state makes a single run to a given point and then gives way to idle.
 */
#include "core/util/ground_plane.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "island/characters/role.h"
#include "island/characters/role_animation.h"
#include "island/characters/role_behaviour.h"
#include "island/characters/role_states.h"
#include "island/characters/walk_map.h"

namespace quintaro {

void PatrolState::Enter() {
    role()->aniPlayer()->Idle();
    OnFinishRun();
}

void PatrolState::OnFinishRun() {
    _waitFinishRun = false;
    _nextRunTime = Time::Game() + Random::Looks().Range(kLeastWait, kMostWait);
    mCheckTime = 0;
}

void PatrolState::Execute() {
    if (role()->banMove) {
        // Drops the wait for the run's end, so that patrolling resumes after the ban even if that
        // end is never reported.
        _waitFinishRun = false;
        return;
    }
    if (_waitFinishRun) return;
    mCheckTime += Time::Delta();
    if (mCheckTime >= kCheckSeconds) {
        CheckRoleStandTitle();
        mCheckTime = 0;
    }
    if (_nextRunTime <= Time::Game()) RandomRun();
}

bool PatrolState::Run(Vec2 target) {
    const bool accepted = role()->behavior()->RunTo(target, {this, [this] { OnFinishRun(); }}, true);
    if (accepted) _waitFinishRun = true;
    return accepted;
}

void PatrolState::RandomRun() {
    const float dx = Random::Looks().Range(-kFarthestStep, kFarthestStep);
    const float dz = Random::Looks().Range(-kFarthestStep, kFarthestStep);
    // Refused, it draws again in the next frame, since the time for a run has come.
    Run(role()->behavior()->PlanePosition() + Vec2(dx, dz));
}

void PatrolState::CheckRoleStandTitle() {
    PathGrid& grid = *PathMap::instance()->pathGrid();
    const Vec2 standing = role()->behavior()->PlanePosition();
    const PathGridNode* node = grid.GetNodeByWorldPos(standing);
    // A position without a node is treated like an unwalkable cell.
    if (node && node->walkable) return;
    if (const PathGridNode* nearest = grid.GetNearestWalkableNode(standing)) Run(grid.GetCellCenterWorld(nearest->pos));
}

void IdleState::Enter() {
    role()->behavior()->Idle();
}

void MoveState::Enter() {
    // A refused run ends the state at once, as no callback is awaited.
    if (!role()->behavior()->RunTo(mMovePos, {this, [this] { StateEnd(); }}, true)) StateEnd();
}

void MoveState::StateEnd() {
    if (auto* idle = stateAI().GetState<IdleState>(AIStateConst::IDLE)) stateAI().EnterState(*idle);
}

}  // namespace quintaro
