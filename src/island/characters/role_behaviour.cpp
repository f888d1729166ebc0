/*
 * Moves a role one step per update, according to a single state: following a planned path,
 * following given points, jumping a gap, or standing. A run request plans first and changes the
 * state only once it is taken up; RunStep then uses up _path from the front and heads for _toPos
 * when it is empty. When the take-off and landing cells head the path, control passes to JumpStep,
 * which advances partly by time and partly by the animation player's completions, then hands back
 * to the run. Both kinds of run end in Arrive.
 */
#include "island/characters/role_behaviour.h"

#include <algorithm>

#include "core/island/island_store.h"
#include "core/util/clip_sampler.h"
#include "core/util/ground_plane.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "island/characters/path_search.h"
#include "island/characters/role_animation.h"
#include "island/characters/walk_map.h"

namespace quintaro {

REGISTER_COMPONENT(CommonRoleBehavior);

namespace {

// The limits compared with this are squared too: kPassedCell, 0.2, means about 0.45 units, and
// kArrived, 1e-10, means 0.00001 units.
float DistanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return glm::dot(d, d);
}

// Keeps positions instead of node pointers; ForceMoveFunction searches a second time while it
// still needs the first result.
std::vector<Cell> CellsOf(const std::vector<PathGridNode*>& nodes) {
    std::vector<Cell> cells;
    for (const PathGridNode* node : nodes) cells.push_back(node->pos);
    return cells;
}

}  // namespace

void ARoleBehavior::FaceRight() {
    FaceTarget(PlanePosition() + Vec2(1, 0));
}

void ARoleBehavior::FaceLeft() {
    FaceTarget(PlanePosition() - Vec2(1, 0));
}

Vec2 ARoleBehavior::PlanePosition() const {
    return VectorIntExtend::ToXYPlane(object()->position());
}

void CommonRoleBehavior::Bind(Binder& bind) {
    bind.Field("defaultDirection", defaultDirection);
    bind.Field("faceRoot", faceRoot);
    bind.Field("speed", speed);
    bind.Field("smoothPath", smoothPath);
    bind.Field("mJumpCollector", mJumpCollector);
    bind.Field("mShadowTras", mShadowTras);
}

void CommonRoleBehavior::Awake() {
    // None means that nothing has turned the role yet; a direction set earlier is kept.
    if (_nowDirection == FaceDirection::None) _nowDirection = defaultDirection;
}

void CommonRoleBehavior::Start() {
    // Cached for JumpStep. Idle, BeginRun and RunByPoints look the player up on each call, so they
    // do not depend on Start having run.
    _aniPlayer = Get<ARoleAniPlayer>();
}

void CommonRoleBehavior::Update() {
    switch (_nowState) {
        case RoleBehaviorState::Run: return RunStep();
        case RoleBehaviorState::RunByPoint: return RunByPointStep();
        case RoleBehaviorState::Jump: return JumpStep();
        case RoleBehaviorState::Idle: return;
    }
}

PathGrid& CommonRoleBehavior::grid() const {
    return *PathMap::instance()->pathGrid();
}

Vec2 CommonRoleBehavior::CentreOf(Cell cell) const {
    return grid().GetCellCenterWorld(cell);
}

void CommonRoleBehavior::Idle() {
    if (_nowState == RoleBehaviorState::Jump) return;
    if (const Ref<ARoleAniPlayer> player = Get<ARoleAniPlayer>()) player->Idle();
    _nowState = RoleBehaviorState::Idle;
    _nowGoToNode.reset();
}

// Both ways go straight when the target is in sight. Otherwise the normal move accepts only a
// target that one search reaches, while the forced one may join two regions with a jump.
bool CommonRoleBehavior::RunTo(Vec2 pos, RoleCallback onFinish, bool _forceMove) {
    if (_nowState == RoleBehaviorState::Jump) return false;
    return _forceMove ? ForceMoveFunction(pos, std::move(onFinish)) : NormalMoveFunction(pos, std::move(onFinish));
}

Vec2 CommonRoleBehavior::Snap(Vec2 pos) const {
    const Cell cell = grid().WorldToCellInt(pos);
    return IsGroundBorder(cell.x, cell.y) ? CentreOf(cell) : pos;
}

bool CommonRoleBehavior::ForceMoveFunction(Vec2 pos, RoleCallback onFinish) {
    PathGrid& walk = grid();
    PathGridNode* const endNode = walk.GetNodeByWorldPos(pos);
    // A target off the grid is refused, like one that cannot be reached, so that the caller picks another.
    if (!endNode) return false;
    const Vec2 from = PlanePosition();
    // An empty path sends RunStep straight to _toPos. Sight is tested before walkability, so an
    // unwalkable end is refused only when it cannot be seen from here.
    if (walk.CanDirectSee(from, pos)) {
        _path.clear();
    } else {
        PathGridNode* const startNode = walk.GetNodeByWorldPos(from);
        if (!endNode->walkable || !startNode) return false;
        // Planned aside, so that a refusal leaves the run under way as it was.
        std::vector<Cell> path;
        std::optional<Cell> takeOff, landing;
        if (AStar::Search(startNode, endNode)) {
            path = CellsOf(AStar::path());
        } else {
            // The end lies in another region: walk to the nearest cell of this one, jump, and walk on.
            PathGridNode* const near = AStar::GetRecentlyFromPath(startNode, endNode);
            if (!AStar::Search(startNode, near)) {
                Log::Error("寻找即有道路出错1");
                return false;
            }
            path = CellsOf(AStar::path());
            takeOff = near->pos;
            // Asked from the other side: the cell of the end's region that lies nearest to the
            // take-off cell, not to the role.
            PathGridNode* const far = AStar::GetRecentlyFromPath(endNode, near);
            if (!AStar::Search(far, endNode)) {
                Log::Error("寻找即有道路出错2");
                return false;
            }
            const std::vector<Cell> rest = CellsOf(AStar::path());
            // Joining the halves puts take-off and landing side by side: if the searches give A B
            // C and F G, the path is A B C F G, with C the take-off and F the landing. RunStep
            // recognises the jump by that pair.
            path.insert(path.end(), rest.begin(), rest.end());
            landing = far->pos;
        }
        _path = std::move(path);
        // Both are empty after a single search, which also clears the jump cells of an earlier
        // plan.
        mStartJumpNode = takeOff;
        mEndJumpNode = landing;
    }
    _nowGoToNode = endNode->pos;
    _toPos = Snap(pos);
    _onFinishRun = std::move(onFinish);
    BeginRun();
    return true;
}

bool CommonRoleBehavior::NormalMoveFunction(Vec2 pos, RoleCallback onFinish) {
    PathGrid& walk = grid();
    PathGridNode* const endNode = walk.GetNodeByWorldPos(pos);
    // A run under way keeps its path when the new target lies in the same cell or off the grid.
    // Only the end point and the completion are replaced, and the earlier completion is not
    // called.
    if (_nowState == RoleBehaviorState::Run && (!endNode || (_nowGoToNode && endNode->pos == *_nowGoToNode))) {
        _toPos = pos;
        _onFinishRun = std::move(onFinish);
        BeginRun();
        return true;
    }
    const Vec2 from = PlanePosition();
    if (walk.CanDirectSee(from, pos)) {
        _path.clear();
    } else {
        PathGridNode* const startNode = walk.GetNodeByWorldPos(from);
        // Nothing has been changed yet, so a refusal leaves the current run as it was.
        if (!endNode || !startNode || !AStar::Search(startNode, endNode)) return false;
        _nowGoToNode = endNode->pos;
        _path = CellsOf(AStar::path());
    }
    _toPos = Snap(pos);
    _onFinishRun = std::move(onFinish);
    BeginRun();
    return true;
}

void CommonRoleBehavior::BeginRun() {
    _byPoint = false;
    _nowState = RoleBehaviorState::Run;
    if (const Ref<ARoleAniPlayer> player = Get<ARoleAniPlayer>()) player->Run();
}

void CommonRoleBehavior::RunStep() {
    const PathGrid& walk = grid();
    const Vec2 from = PlanePosition();
    if (!_byPoint && smoothPath) {
        if (_path.size() == 1) {
            if (walk.CanDirectSee(from, CentreOf(_path[0]))) _path.clear();
        } else {
            // Drops the head while the cell after it is in sight: with A B C and both B and C
            // visible, only C stays. The jump's cells stop this, because they must reach the head
            // of the path as a pair.
            while (_path.size() >= 2) {
                const Cell next = _path[1];
                if (next == mStartJumpNode || next == mEndJumpNode || !walk.CanDirectSee(from, CentreOf(next))) break;
                _path.erase(_path.begin());
            }
        }
    }

    Vec2 target;
    bool headingForEnd = false;
    // False when the path's head is the jump, which then begins.
    const auto choose = [&] {
        if (_path.empty()) {
            target = _toPos;
            headingForEnd = true;
            return true;
        }
        // The jump begins as soon as this pair heads the path, not when the take-off centre is
        // reached, which is why JumpStep starts from the role's own position.
        if (_path[0] == mStartJumpNode && _path.size() >= 2 && _path[1] == mEndJumpNode) {
            mJumpState = 0;
            _nowState = RoleBehaviorState::Jump;
            return false;
        }
        target = CentreOf(_path[0]);
        return true;
    };
    if (!choose()) return;
    // A cell counts as passed within about 0.45 units, so the role need not touch each centre. The
    // end point is exempt. The second choice may find the jump next.
    if (!headingForEnd && DistanceSquared(from, target) < kPassedCell) {
        _path.erase(_path.begin());
        if (!choose()) return;
    }
    FaceTarget(target);
    MoveTowards(target);
    if (headingForEnd && DistanceSquared(PlanePosition(), target) < kArrived) Arrive();
}

void CommonRoleBehavior::Arrive() {
    // Standing comes first because the completion may start another run, which a later Idle would
    // stop.
    Idle();
    _onFinishRun();
}

void CommonRoleBehavior::MoveTowards(Vec2 target) {
    const Vec2 from = PlanePosition();
    const Vec2 way = target - from;
    const float length = glm::length(way);
    const float step = speed * Time::Delta();
    // Never overshoots: at speed 2 and a frame of 0.1 s the step is 0.2, so a target 0.15 away is
    // taken exactly. A length of zero also ends here, before the division.
    SetPlanePosition(length <= step ? target : from + way * (step / length));
}

void CommonRoleBehavior::SetPlanePosition(Vec2 point, float height) {
    object()->SetPosition(Vec3(point.x, height, point.y));
}

// Phase 0 starts the jump, 1 waits for the take-off clip, 2 flies, 3 waits for the landing clip, 4
// resumes the run. Phases 1 and 3 are left only through a completion, and Idle and RunTo are
// refused meanwhile.
void CommonRoleBehavior::JumpStep() {
    switch (mJumpState) {
        case 0: {
            // Set before StartJump, which may call back at once when the clip is lacking; set
            // afterwards, it would overwrite phase 2.
            mJumpState = 1;
            mJumpStartPos = PlanePosition();
            mJumpEndPos = CentreOf(*mEndJumpNode);
            FaceTarget(mJumpEndPos);
            _aniPlayer->StartJump({this, [this] {
                                       mJumpState = 2;
                                       mJumpRunTime = 0;
                                       // A tenth of a second per unit within limits: 3 units give
                                       // 0.4 s, 6 give 0.6 s and 10 give 0.7 s.
                                       mJumpTime =
                                           std::clamp(glm::distance(mJumpStartPos, mJumpEndPos) * kJumpSecondsPerUnit,
                                                      kShortestJump, kLongestJump);
                                       if (mShadowTras) mShadowTras->SetScale(1);
                                   }});
            return;
        }
        case 2: {
            mJumpRunTime += Time::Delta();
            const float t = mJumpRunTime / mJumpTime;
            const Vec2 point = mJumpStartPos + (mJumpEndPos - mJumpStartPos) * Clamp01(t);
            // Sampled by the fraction t, so the one-second curve stretches or shrinks to the
            // jump's own time.
            const float height = mJumpCollector ? 2 * mJumpCollector->Sample(t)->localPosition().y : 0;
            // The shadow shrinks with height: half size at 0.75, nothing from 1.5 up.
            if (mShadowTras) mShadowTras->SetScale(height < kShadowGone ? 1 - height / kShadowGone : 0);
            SetPlanePosition(point, height);
            if (t < 1) return;
            // Set before EndJump for the same reason as phase 1.
            mJumpState = 3;
            if (mShadowTras) mShadowTras->SetScale(1);
            SetPlanePosition(mJumpEndPos);
            _aniPlayer->EndJump({this, [this] { mJumpState = 4; }});
            return;
        }
        case 4:
            // Removes the take-off cell. If it stayed, the pair would still head the path and
            // RunStep would jump again.
            if (!_path.empty()) _path.erase(_path.begin());
            _aniPlayer->Run();
            _nowState = RoleBehaviorState::Run;
            return;
        default: return;  // waiting for a clip
    }
}

void CommonRoleBehavior::RunByPoints(const std::vector<Vec2>& list, RoleCallback onFinish) {
    // An empty list is only logged; the next update then ends the run and calls the completion.
    if (list.empty()) Log::Error("路径点不能为空");
    _nowPointIndex = 0;
    _points = list;
    _onFinishRun = std::move(onFinish);
    _nowState = RoleBehaviorState::RunByPoint;
    _byPoint = true;
    if (const Ref<ARoleAniPlayer> player = Get<ARoleAniPlayer>()) player->Run();
}

void CommonRoleBehavior::RunByPoint(Vec2 point, RoleCallback onFinish) {
    RunByPoints({point}, std::move(onFinish));
}

void CommonRoleBehavior::RunByPointStep() {
    // Once a point is reached, the next one is begun in the same update.
    while (_nowPointIndex < static_cast<int>(_points.size())) {
        const Vec2 point = _points[_nowPointIndex];
        FaceTarget(point);
        MoveTowards(point);
        if (DistanceSquared(PlanePosition(), point) >= kArrived) return;
        ++_nowPointIndex;
    }
    // With no points at all it stops where it stands.
    if (!_points.empty()) SetPlanePosition(_points.back());
    Arrive();
}

// A point with the same x, straight up or down the plane, leaves the direction as it is.
void CommonRoleBehavior::FaceTarget(Vec2 point) {
    if (!faceRoot) return;
    const float x = object()->position().x;
    if (point.x < x) FaceTarget(FaceDirection::Left);
    if (point.x > x) FaceTarget(FaceDirection::Right);
}

void CommonRoleBehavior::FaceTarget(FaceDirection direction) {
    if (!faceRoot || direction == _nowDirection) return;
    _nowDirection = direction;
    Vec3 scale = faceRoot->scale();
    // The art is mirrored only when facing away from its default: with Left as default, Left gives
    // a positive x scale and Right a negative one. Taking the absolute value keeps the size and
    // stops the sign from flipping back.
    const bool unmirrored = (direction == FaceDirection::Right) == (defaultDirection == FaceDirection::Right);
    scale.x = unmirrored ? std::abs(scale.x) : -std::abs(scale.x);
    faceRoot->SetScale(scale);
}

// Diagonal neighbours do not count, and the cell itself is not tested.
bool CommonRoleBehavior::IsGroundBorder(int x, int y) {
    const GridData& ground = VIdideData::Shown().map.ground;
    for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
        if (ground.Get(Cell{x, y} + step).IsNull()) return true;
    }
    return false;
}

void CommonRoleBehavior::CheckNodeCircle(Vec2 wPos, int circleNum, const std::function<bool(PathGridNode&)>& checkFun) {
    if (circleNum <= 0) return;
    PathGrid& walk = *PathMap::instance()->pathGrid();
    const std::vector<Cell> ring = RingCells(walk.WorldToCellInt(wPos), circleNum);
    const auto rowsEnd = ring.begin() + RingRowCount(circleNum);
    for (const auto& [from, to] : {std::pair{ring.begin(), rowsEnd}, std::pair{rowsEnd, ring.end()}}) {
        for (auto cell = from; cell != to; ++cell) {
            // The break leaves only the inner loop: after a false answer among the rows the
            // columns are still visited. Unwalkable cells are passed over without asking.
            if (walk.IsWalkable(cell->x, cell->y) && !checkFun(walk[*cell])) break;
        }
    }
}

}  // namespace quintaro
