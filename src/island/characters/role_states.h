#pragma once

#include "island/characters/role_ai.h"
#include "island/characters/role_callback.h"

namespace quintaro {

class ARoleAniPlayer;
class CommonRoleAniPlayer;

/// The default state: stands a few seconds, runs to a random point near by, and walks back onto the ground when it
/// finds itself off it.
class PatrolState : public ABaseRoleAIState {
public:
    void Enter() override;
    void Execute() override;

private:
    static constexpr float kLeastWait = 3;
    static constexpr float kMostWait = 5;
    static constexpr float kFarthestStep = 5;
    static constexpr float kCheckSeconds = 0.5f;

    void OnFinishRun();
    void RandomRun();
    void CheckRoleStandTitle();
    bool Run(Vec2 target);

    bool _waitFinishRun = false;
    double _nextRunTime = 0;
    float mCheckTime = 0;
};

/// Stands still until another state is entered.
class IdleState : public ABaseRoleAIState {
public:
    void Enter() override;
};

/// Runs to `mMovePos` and then stands for good.
class MoveState : public ABaseRoleAIState {
public:
    void Enter() override;

    Vec2 mMovePos;

private:
    void StateEnd();
};

/// Plays a reaction for its length, or for a fixed time when that cannot be read, and goes back to patrol. A role in
/// the middle of a jump skips it.
class ReactionState : public ABaseRoleAIState {
public:
    void Enter() override;
    void Execute() override;

protected:
    using Play = void (ARoleAniPlayer::*)(RoleCallback);
    using Clip = const std::string CommonRoleAniPlayer::*;
    ReactionState(Play play, Clip clip) : play_(play), clip_(clip) {}

private:
    static constexpr float kFallbackSeconds = 4;

    void Finish();

    Play play_;
    Clip clip_;
    int mCheckState = 0;
    float mWaitTime = 0;
};

class CelebrateState : public ReactionState {
public:
    CelebrateState();
};

class DispiritedState : public ReactionState {
public:
    DispiritedState();
};

/// Scared by a deleted cell: starts, runs about three units away from it, pants and goes back to patrol.
class RunAwayState : public ABaseRoleAIState {
public:
    void Enter() override;
    void Execute() override;

    /// The cell that scared the role.
    Cell mScreNodePos;

private:
    static constexpr float kFallbackSeconds = 3;
    static constexpr float kFleeDistance = 3;

    void Flee();

    int mCheckState = 0;
    float mWaitTime = 0;
};

/// Whether the role's behaviour can react: it is a common one and not in the middle of a jump.
bool CanReact(ARole& role);

}  // namespace quintaro
