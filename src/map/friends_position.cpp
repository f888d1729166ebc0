#include "map/friends_position.h"

namespace quintaro {

REGISTER_COMPONENT(FriendsPosition);

namespace {

/// A panel that still rises this much in a frame is left to fly.
constexpr float kFlingStep = 10;
constexpr float kPullStep = 100;

}  // namespace

void FriendsPosition::Bind(Binder& bind) {
    bind.Field("minPos", minPos);
    bind.Field("maxPos", maxPos);
}

void FriendsPosition::Start() {
    lastPos = object()->localPosition().y;
}

void FriendsPosition::Update() {
    if (isInTouch) return;
    Vec3 position = object()->localPosition();
    if (position.y - lastPos < kFlingStep)
        position.y += std::clamp(std::clamp(position.y, minPos, maxPos) - position.y, -kPullStep, kPullStep);
    lastPos = position.y;
    object()->SetLocalPosition(position);
}

}  // namespace quintaro
