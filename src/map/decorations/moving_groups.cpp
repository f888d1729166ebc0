/*
 * Moves groups of decorations across the map and lets scrolling push them. A crossing of fish or
 * dust places its group beyond one edge, fills it with pooled members that follow it, and ends in
 * Disband, which hands back first the members and then the group. The cloud wheel spawns no
 * members and turns on the spot without end. Scrolling reaches the clouds and the dust as additive
 * tweens, so it adds to the running motion without restarting it, while the fish replace their
 * path when they are sped up.
 */
#include "map/decorations/moving_groups.h"

#include "core/effects/pool_master.h"
#include "engine/engine.h"
#include "map/decorations/crossing.h"
#include "map/decorations/group_members.h"

namespace quintaro {

REGISTER_COMPONENT(map1_cloud);
REGISTER_COMPONENT(map2_fish);
REGISTER_COMPONENT(map3_dust);

namespace {

const Vec2 kScatter{360, 180};
/// The groups cross this share of the screen's height above its middle.
constexpr float kCentreHeight = 0.25f;
constexpr float kWheelDegreesPerPush = 4;
constexpr float kDustDegreesPerUnit = 0.5f;
constexpr float kDustFadeShare = 0.1f;

}  // namespace

void Map_Mid_Items::Bind(Binder& bind) {
    bind.Field("origTime", origTime);
    bind.Field("speedPower", speedPower);
    bind.Field("_distanceScale", _distanceScale);
    bind.Field("_duration", _duration);
}

void Map_Mid_Items::SpawnMembers(PoolType kind, int count, bool followRotation) {
    members_.clear();
    for (int i = 0; i < count; ++i) {
        // Members spawn around the group's present position, so the group has to be placed first.
        // The scatter reaches 360 units sideways against an offsetX of 1000, so each member starts
        // at least 640 units beyond the edge.
        const Vec3 offset{Jitter(-kScatter.x, kScatter.x), Jitter(-kScatter.y, kScatter.y), 0};
        members_.push_back(PoolMaster::SpawnItem(kind, object()->position() + offset));
        PoolMaster::SetFollowTarget(members_.back(), object(), followRotation);
    }
}

void Map_Mid_Items::Disband() {
    for (const Ref<Object> member : std::exchange(members_, {})) PoolMaster::DespawnItem(member);
    PoolMaster::DespawnItem(object());
}

void map1_cloud::Bind(Binder& bind) {
    Map_Mid_Items::Bind(bind);
    bind.Field("_cloudTrans", _cloudTrans);
}

void map1_cloud::OnEnable() {
    tween::Kill(_cloudTrans);
    SpinForever(_cloudTrans, origTime);
    for (const Ref<Sprite> cloud : _cloudTrans->GetAllInChildren<Sprite>()) cloud->colour.a = Jitter(0.7f, 1);
}

void map1_cloud::InitMapItems(int direction) {
    Map_Mid_Items::InitMapItems(direction);
    _cloudTrans->SetAngle(0);
    SpinForever(_cloudTrans, origTime);
}

void map1_cloud::AddSpeed(float distance) {
    if (distance == 0) return;
    // With the header's defaults a scroll of 75 turns the wheel by 75 * 4 / 30 = 10 degrees,
    // spread over one second. A larger origTime weakens the push, and it must not be zero.
    const float degrees = distance * kWheelDegreesPerPush * _distanceScale * _duration / origTime;
    tween::Turn(_cloudTrans, {0, 0, degrees}, _duration).SetAdditive().SetEase(pushCurve_);
}

void map2_fish::InitMapItems(int direction) {
    Map_Mid_Items::InitMapItems(direction);
    const Vec2 screen = Screen::ViewSize();
    const auto edge = [&](int side) {
        return Vec2((screen.x / 2 + offsetX) * side, screen.y * (kCentreHeight + Jitter(-0.1f, 0.2f)));
    };
    const Vec2 posStart = edge(direction);
    posEnd = edge(-direction);
    tween::Kill(object());
    object()->SetPosition(posStart);
    SpawnMembers(PoolType::map_fish, Random::Looks().Range(8, 12), true);
    tween::MoveAlong(object(), CrossingPath(posStart, posEnd), origTime).SetLookAhead().OnComplete(this, [this] {
        Disband();
    });
}

void map2_fish::SpeedUp() {
    // The time left shrinks with the distance left. On a view 1000 wide a crossing spans 3000, so
    // with 1500 to go the share is 0.5, and the defaults give 30 * 0.5 / 3 = 5 seconds.
    const float shareLeft = glm::distance(Vec2(object()->position()), posEnd) / (Screen::ViewSize().x + 2 * offsetX);
    tween::Kill(object());
    tween::Move(object(), posEnd, origTime * shareLeft / speedPower).SetEase(Ease::OutSine).OnComplete(this, [this] {
        Disband();
    });
    for (const Ref<Object> member : members_) member->Get<fish>()->setSpeed(speedPower / 2);
}

void map3_dust::InitMapItems(int direction) {
    Map_Mid_Items::InitMapItems(direction);
    const Vec2 screen = Screen::ViewSize();
    tween::Kill(object());
    object()->SetPosition(Vec2((screen.x / 2 + offsetX) * direction, screen.y * (kCentreHeight - 0.05f)));
    SpawnMembers(PoolType::map_dust, Random::Looks().Range(10, 15), false);
    for (const Ref<Object> member : members_) member->Get<dust>()->InitDust(direction);

    const float width = screen.x + 2 * offsetX;
    Drift(object(), {-direction * width, 0}, origTime * Jitter(0.8f, 1.2f));
    const float fadeSeconds = origTime * kDustFadeShare;
    for (const Ref<Object> member : members_)
        tween::FadeGroup(member, 0, fadeSeconds).SetDelay(origTime - fadeSeconds).SetEase(Ease::Linear);
    // The group is itself pooled and may have been handed back before the time is up, so the lease
    // is tested before anything is disbanded.
    delayCall(this, origTime, [this, lease = PoolMaster::LeaseOf(object())] {
        if (lease) Disband();
    });
}

void map3_dust::AddSpeed(float distance) {
    if (distance == 0) return;
    const float addDistance = _distanceScale * distance * _duration / origTime;
    tween::LocalMoveX(object(), -addDistance, _duration).SetAdditive().SetEase(pushCurve_);
    for (const Ref<Object> member : members_)
        member->Get<dust>()->AddSpeed(_duration, kDustDegreesPerUnit * addDistance);
}

}  // namespace quintaro
