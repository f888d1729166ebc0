/*
 * Runs the states of one hole and the flight of a caught gopher. A gopher appears, gets ready to
 * run, then hides; being caught empties the hole from either shown state. These changes go through
 * Enter, which keeps the state, the piece's kind and the clips in step. The gopher that flies is a
 * separate object, so the hole can go on at once.
 */
#include "board/blockers/gopher_view.h"

#include "board/effects/flight.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(GopherCandyManager);

namespace {

constexpr float CollectTime = 0.3f;
constexpr float kFlightSeconds = 1.8f;
constexpr float kFlightScale = 1.9f;
constexpr float kTrailLingers = 0.3f;
constexpr float kLandingEffectSeconds = 1;
constexpr int kMiddleReach = 100;

/// Through the middle of the screen, then in a random swing up to the goal.
std::vector<Vec3> FlightPath(Vec3 start, Vec3 end) {
    // Only looks depend on these draws; which holes show a gopher is drawn from Random::Rules
    // instead.
    RandomSource& looks = Random::Looks();
    const Vec3 middle{looks.Range(-kMiddleReach, kMiddleReach), looks.Range(-kMiddleReach, kMiddleReach), 0};
    const Vec3 swing = Vec3(looks.Range(-1, 2), looks.Range(-1, 2), 0) * UnitScale;
    return {middle, (end - start) * 0.5f + swing, end};
}

}  // namespace

void GopherCandyManager::Bind(Binder& bind) {
    bind.Field("GopherAnim", GopherAnim);
    bind.Field("flier", flier_);
    bind.Field("GopherCollectScale_Curve", GopherCollectScale_Curve);
    bind.Field("GopherCollectSpeed_Curve", GopherCollectSpeed_Curve);
}

bool GopherCandyManager::IsCanChangeState() const {
    return M_GamePlay::Instance->FloorPool[Get<ItemManager>()->cell]->SquareState_Top == M_SquareState::Normal;
}

void GopherCandyManager::SetApearGopher(bool IsApear) {
    // A gopher that is ready to run counts as shown, so asking for it to appear leaves it ready
    // instead of starting it over.
    if (IsApear == IsShown()) return;
    if (IsApear) return Enter(State::Apear, "RC", "XH2");
    Enter(State::NoGopher, "TC", "XH");
}

void GopherCandyManager::GetReadyToRun() {
    // Only a gopher that has appeared gets ready, so repeated calls do not restart the clip.
    if (GopherState == State::Apear) Enter(State::ReadyToRun, "TZ", "XH3");
}

void GopherCandyManager::RunIfReady() {
    if (GopherState == State::ReadyToRun) SetApearGopher(false);
}

void GopherCandyManager::CollectGopher_Animation(int slot) {
    // Empties the hole before the flight starts, so a further strike does not catch the same
    // gopher twice.
    Enter(State::NoGopher, "CF", "XH");
    LevelSounds::PlayAudio(M_AudioName::Item_Worm_Collect);
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_worm_bomb, object()->position()), CollectTime);
    GopherFly(flight::SlotPosition(slot));
}

void GopherCandyManager::Enter(State state, const char* clip, const char* idle) {
    GopherState = state;
    // IsShown reads the state, so the state has to be set first.
    Get<ItemManager>()->ItemType = IsShown() ? M_ItemType::GopherBaseCandy : M_ItemType::GopherBaseHole;
    GopherAnim->Play(clip);
    GopherAnim->Queue(idle, true);
}

void GopherCandyManager::GopherFly(Vec3 end) {
    const Vec3 start{Vec2(object()->position()), 0};
    const Ref<Object> gopher = Instantiate(flier_, start);
    const Ref<Object> trail = PoolMaster::SpawnItem(PoolType::fx_worm_fly, start);
    PoolMaster::SetFollowTarget(trail, gopher);

    tween::Scale(gopher, kFlightScale, kFlightSeconds).SetEase(GopherCollectScale_Curve);
    tween::MoveAlong(gopher, FlightPath(start, end), kFlightSeconds)
        .SetEase(GopherCollectSpeed_Curve)
        .OnComplete(gopher, [gopher, trail, end] {
            // The trail is an object of its own and outlives the gopher: it stops giving off
            // particles and gets 0.3 seconds to fade before it returns to the pool.
            StopParticles(trail);
            PoolMaster::DespawnAfter(trail, kTrailLingers);
            PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_win_bomb01, end), kLandingEffectSeconds);
            LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_End);
            Destroy(gopher);
        });
}

}  // namespace quintaro
