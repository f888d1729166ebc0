#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "island/characters/role_callback.h"
#include "island/characters/walk_grid.h"

namespace quintaro {

class ADCollector;
class ARoleAniPlayer;

enum class RoleBehaviorState { Run, RunByPoint, Idle, Jump };
enum class FaceDirection { Right, Left, None };

/// Moves a role over the walk grid and turns it left or right. Points are plane points: (x, z) of the world. A walking
/// role stands at height 0; only a jump lifts it.
class ARoleBehavior : public Component {
public:
    /// Stops where it stands, unless it is jumping: a jump always finishes. The run's completion is not called.
    virtual void Idle() = 0;
    /// Whether the run was taken up; `onFinish` is called on arrival. Refused while jumping.
    virtual bool RunTo(Vec2 pos, RoleCallback onFinish, bool _forceMove) = 0;
    /// Straight through the points, without a path; also from a jump.
    virtual void RunByPoints(const std::vector<Vec2>& list, RoleCallback onFinish) = 0;
    virtual void RunByPoint(Vec2 point, RoleCallback onFinish) = 0;
    virtual RoleBehaviorState state() const = 0;
    virtual void FaceTarget(Vec2 point) = 0;
    virtual FaceDirection nowFaceDirection() const = 0;

    void FaceRight();
    void FaceLeft();
    Vec2 PlanePosition() const;
};

/// Runs along a shortest path, straight where the target is in sight, and jumps the gap to a region of ground that no
/// path reaches.
class CommonRoleBehavior : public ARoleBehavior {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Idle() override;
    bool RunTo(Vec2 pos, RoleCallback onFinish, bool _forceMove) override;
    void RunByPoints(const std::vector<Vec2>& list, RoleCallback onFinish) override;
    void RunByPoint(Vec2 point, RoleCallback onFinish) override;
    RoleBehaviorState state() const override { return _nowState; }
    void FaceTarget(Vec2 point) override;
    void FaceTarget(FaceDirection direction);
    FaceDirection nowFaceDirection() const override { return _nowDirection; }

    /// Whether a direct neighbour of the cell has no ground on the island shown.
    static bool IsGroundBorder(int x, int y);
    /// Hands the walkable cells of the ring `circleNum` around the point's cell to `checkFun`: the rows first, then the
    /// columns; a false answer ends the walk that it is in.
    static void CheckNodeCircle(Vec2 wPos, int circleNum, const std::function<bool(PathGridNode&)>& checkFun);

    /// The cells still to pass, the next one first.
    const std::vector<Cell>& path() const { return _path; }

    FaceDirection defaultDirection = FaceDirection::Right;
    /// The part that is mirrored to face left or right.
    Ref<Object> faceRoot;
    /// Plane units a second.
    float speed = 2;
    /// Skips the cells of the path that can be seen past.
    bool smoothPath = false;
    /// Its clip is the height of a jump over one second.
    Ref<ADCollector> mJumpCollector;
    Ref<Object> mShadowTras;

private:
    static constexpr float kPassedCell = 0.2f;
    static constexpr float kArrived = 1e-10f;
    static constexpr float kJumpSecondsPerUnit = 0.1f;
    static constexpr float kShortestJump = 0.4f;
    static constexpr float kLongestJump = 0.7f;
    static constexpr float kShadowGone = 1.5f;

    bool ForceMoveFunction(Vec2 pos, RoleCallback onFinish);
    bool NormalMoveFunction(Vec2 pos, RoleCallback onFinish);
    /// A target on a cell at the edge of the ground becomes that cell's centre.
    Vec2 Snap(Vec2 pos) const;
    void BeginRun();
    void RunStep();
    void JumpStep();
    void RunByPointStep();
    void Arrive();
    void MoveTowards(Vec2 target);
    void SetPlanePosition(Vec2 point, float height = 0);
    Vec2 CentreOf(Cell cell) const;
    PathGrid& grid() const;

    RoleBehaviorState _nowState = RoleBehaviorState::Idle;
    Vec2 _toPos;
    RoleCallback _onFinishRun;
    std::optional<Cell> _nowGoToNode;
    std::vector<Cell> _path;
    std::vector<Vec2> _points;
    int _nowPointIndex = 0;
    bool _byPoint = false;
    Ref<ARoleAniPlayer> _aniPlayer;
    FaceDirection _nowDirection = FaceDirection::None;
    std::optional<Cell> mStartJumpNode, mEndJumpNode;
    int mJumpState = 0;
    float mJumpTime = 0;
    float mJumpRunTime = 0;
    Vec2 mJumpStartPos, mJumpEndPos;
};

}  // namespace quintaro
