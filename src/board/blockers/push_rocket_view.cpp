/*
 * Shows a push rocket from its first count to its removal. The code that counts pieces lowers
 * needNum directly, and the number on screen follows when SetNumText runs or a piece lands. Arm,
 * WindUp, TakeOff, AlphaGone and Retire then run in that order, though a rocket stopped by a wall
 * skips AlphaGone.
 */
#include "board/blockers/push_rocket_view.h"

#include "board/blockers/directions.h"
#include "board/model/geometry.h"
#include "core/effects/pool_master.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(PushRocketManager);

namespace {

constexpr int kFlightOrder = 351;
constexpr float kLaunchEffectSeconds = 1.5f;
constexpr float kCellsFlownWhileFading = 2;

struct Livery {
    const char* skin;
    PoolType launchEffect;
};

constexpr std::array<Livery, kColourCount> kLiveries{{
    {"G", PoolType::PushRocket_Start_Green},
    {"Y", PoolType::PushRocket_Start},
    {"B", PoolType::PushRocket_Start_Blue},
    {"R", PoolType::PushRocket_Start_Red},
    {"V", PoolType::PushRocket_Start_Violet},
    {"O", PoolType::PushRocket_Start_Orange},
}};

// Colours count from 1, so value 1 takes row 0. The rows must keep the order of M_ItemColor, and
// at() throws for a value outside them.
const Livery& LiveryOf(M_ItemColor colour) {
    return kLiveries.at(Num(colour) - 1);
}

}  // namespace

void PushRocketManager::Bind(Binder& bind) {
    bind.Field("rocketAnim", rocketAnim);
    bind.Field("numText", numText);
    bind.Field("effectStart", effectStart);
    bind.Field("effectRun", effectRun);
}

void PushRocketManager::SetRocket(Forward way, M_ItemColor colour, int need) {
    forward = way;
    colour_ = colour;
    needNum = need;
    const float degrees = AngleFromUp(VectorOf(way));
    rocketAnim->object()->SetAngle(degrees);
    numText->object()->SetAngle(-degrees);
    rocketAnim->SetSkin(LiveryOf(colour).skin);
    rocketAnim->timeScale = Random::Looks().Range(0.7f, 1.2f);
    SetNumText();
}

void PushRocketManager::SetNumText() {
    numText->SetNumber(std::max(needNum, 0));
}

void PushRocketManager::OnPieceArrived() {
    SetNumText();
    // The count drops when a piece is taken, not when it lands. With two pieces on the way for the
    // last two units, the first to land already finds 0.
    if (needNum <= 0) return Arm();
    rocketAnim->Play("sj");
    rocketAnim->Queue("xh", true);
}

void PushRocketManager::Arm() {
    // Landing pieces and WindUp call this again; the flag keeps them from restarting the clips.
    if (std::exchange(mIsLunach, true)) return;
    numText->SetEnabled(false);
    effectStart->SetActive(true);
    rocketAnim->Play("cf");
    rocketAnim->Queue("cf2", true);
}

void PushRocketManager::WindUp() {
    // A rocket filled by a merging group can get here before a piece has landed on it, so it is
    // armed now if need be.
    Arm();
    rocketAnim->object()->SetOrder(kFlightOrder);
    rocketAnim->timeScale = 1;
    rocketAnim->Play("cf0");
}

void PushRocketManager::TakeOff() {
    object()->catchesPointer = false;
    rocketAnim->Play("cf1", true);
    StopParticles(effectStart);
    effectRun->SetActive(true);

    const Vec3 nose = object()->position() + Vec3(VectorOf(forward) * (UnitScale / 2), 0);
    const Ref<Object> blast =
        PoolMaster::SpawnItem(LiveryOf(colour_).launchEffect, nose, rocketAnim->object()->angle());
    PoolMaster::DespawnAfter(blast, kLaunchEffectSeconds);
}

void PushRocketManager::AlphaGone(float seconds) {
    StopParticles(effectRun);
    tween::Fade(rocketAnim, 0, seconds);
    // Two cells in the 0.2 s that FlyRocket passes make 0.1 s a cell, which is the pace of the
    // flight itself, so the rocket does not change speed.
    const Vec2 beyond = Vec2(object()->localPosition()) + VectorOf(forward) * UnitScale * kCellsFlownWhileFading;
    tween::LocalMove(object(), beyond, seconds).SetEase(Ease::Linear);
}

void PushRocketManager::Retire(float seconds) {
    StopParticles(object());
    tween::Fade(rocketAnim, 0, seconds);
    DestroyAfter(object(), seconds);
}

}  // namespace quintaro
