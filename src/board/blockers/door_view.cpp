/*
 * Shows one door of a portal and animates it when a piece passes. `SetPassDoor` has to run before
 * `DoActive`, because it picks the side and stores the skeleton, particles and clip name that are
 * played.
 */
#include "board/blockers/door_view.h"

#include "board/model/geometry.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(PassDoor);

namespace {
constexpr float kPassageSeconds = 0.25f;
constexpr float kPunch = 0.1f;
}  // namespace

void PassDoor::Bind(Binder& bind) {
    bind.Field("_goIn", _goIn);
    bind.Field("_goOut", _goOut);
}

void PassDoor::SetPassDoor(PassDoorID kind, Cell cell) {
    const bool isEntrance = kind == PassDoorID::In;
    const Ref<Object> side = isEntrance ? _goIn : _goOut;
    side->SetActive(true);
    look_ = side->Get<Skeleton>();
    passage_ = side->Get<Particles>("Passage");
    clip_ = isEntrance ? "lan" : "hong";
    look_->Play(clip_ + "-XH", true);
    object()->SetLocalPosition(IndexToPixel(cell));
}

void PassDoor::DoActive() {
    const Ref<Object> side = look_->object();
    // Another piece may come before the last punch has ended; starting again from scale 1 keeps
    // the punches from adding up.
    tween::Kill(side);
    side->SetScale(1.0f);
    tween::PunchScale(side, Vec3(kPunch), kPassageSeconds);
    look_->Play(clip_);
    look_->Queue(clip_ + "-XH", true, 0, kPassageSeconds);
    passage_->Play();
}

}  // namespace quintaro
