#include "events/kinds/energy_reward.h"

#include "core/effects/pool_master.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "map/top_bar.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityEnergyReward);

namespace {

constexpr float kBurstSeconds = 2;
constexpr float kLead = 0.3f, kGlideSeconds = 0.5f, kShowSeconds = 0.1f, kSwell = 1.4f;
/// From the start of the fade in to the start of the flight.
constexpr float kHold = 0.7f;
constexpr float kFlySeconds = 1, kFlyScale = 0.5f;
/// How far the bend of the flight lies below and left of the straight line.
constexpr float kBend = 200;

void Burst(Vec3 at) {
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::Task_Explode, at), kBurstSeconds);
}

}  // namespace

void ActivityEnergyReward::Bind(Binder& bind) {
    bind.Field("trailingEffect", trailingEffect);
    bind.Field("itemImg", itemImg);
    bind.Field("changeScaleCurve", changeScaleCurve);
}

void ActivityEnergyReward::InitFlyReward(float distance, std::function<void()> flyEndAct) {
    flyEndAct_ = std::move(flyEndAct);
    Burst(itemImg->object()->position());
    if (trailingEffect) Instantiate(trailingEffect, object());
    itemImg->colour.a = 0;
    StartRoutine(Fly(distance));
}

Routine ActivityEnergyReward::Fly(float distance) {
    co_await Seconds(kLead);
    const Ref<Object> item = itemImg->object();
    tween::Move(object(), object()->position() + Vec3(distance, 0, 0), kGlideSeconds);
    tween::Fade(itemImg, 1, kShowSeconds);
    tween::Scale(item, kSwell, kGlideSeconds).SetEase(changeScaleCurve);
    co_await Seconds(kHold);
    const Vec3 from = object()->position();
    const Ref<Object> icon = HeadInMap::Instance ? HeadInMap::Instance->GoldIcon() : nullptr;
    const Vec3 to = icon ? icon->position() : from;
    const Vec3 bend = from * 0.6f + to * 0.4f + Vec3(-kBend, -kBend, 0);
    tween::Fade(itemImg, 0, kFlySeconds).SetEase(Ease::InCirc);
    tween::Scale(item, kFlyScale, kFlySeconds);
    // It lands as the flight ends, not on a timer of the same length, which would leave it a frame short.
    tween::MoveAlong(object(), {bend, to}, kFlySeconds).SetEase(Ease::InSine).OnComplete(this, [this] { Land(); });
}

void ActivityEnergyReward::Land() {
    LevelSounds::PlayAudio(M_AudioName::Collect_Coin);
    if (flyEndAct_) flyEndAct_();
    Burst(object()->position());
    Destroy(object());
}

}  // namespace quintaro
