/*
 * Turns pieces taken off the board into sparks that curve to a goal slot. Both public methods
 * start a routine and return without waiting for the flight. Lamps go through `LampActive`, which
 * lets them flare in turn and then starts one `FlyInArcs` for each lamp that still exists; a
 * doughnut goes straight to `FlyInArcs`. The piece itself only shrinks where it stands, and the
 * goal is credited when the spark arrives.
 */
#include "board/effects/arc_flights.h"

#include <array>

#include "board/blockers/lamps.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_kinds.h"
#include "board/effects/flight.h"

namespace quintaro {

namespace {

constexpr float kFirstArcSeconds = 0.5f;
constexpr float kSecondArcSeconds = 0.4f;
constexpr float kLampInterval = 0.05f;

struct ArcStyle {
    PoolType spark;
    float shrinkSeconds;
    float pauseSeconds;
    const char* sound;
    float lingerSeconds;
};

using Arc = std::array<Vec3, 4>;

/// Swoops far down and out to one side, and ends somewhere between the start and the goal.
Arc FirstArc(Vec3 start, Vec3 goal, float side) {
    RandomSource& chance = Random::Looks();
    // One `share` drives both axes from opposite ends: at 0.25 the arc ends three quarters of the
    // way to the goal in x, but only a quarter of the way in y.
    const float share = chance.Range(0.1f, 0.9f);
    const Vec3 end(Lerp(goal.x, start.x, share), Lerp(start.y, goal.y, share), 0);
    return {start, Vec3((start.x + chance.Range(160.0f, 199.0f)) * side, start.y - 1200, 0),
            Vec3((start.x + chance.Range(160.0f, 199.0f)) * side * 2, end.y, 0), end};
}

Arc SecondArc(Vec3 start, Vec3 goal, float side) {
    RandomSource& chance = Random::Looks();
    const Vec3 bend((start.x + chance.Range(300.0f, 399.0f)) * side, Lerp(goal.y, start.y, chance.Range(0.3f, 0.5f)),
                    0);
    return {start, bend, Vec3(bend.x * 2 * side, goal.y, 0), goal};
}

void FollowArc(Ref<Object> spark, Arc arc, float seconds) {
    // The lambda copies the spark and the four points, because the tween goes on calling it after
    // this function has returned.
    tween::Value(spark, 0, 1, seconds, [=](float t) {
        spark->SetPosition(Bezier(arc[0], arc[1], arc[2], arc[3], t));
    }).SetEase(Ease::Linear);
}

/// The piece, shrunk to nothing, stays in `flyItems` until its spark has landed.
Routine FlyInArcs(Ref<Object> piece, int slot, ArcStyle style) {
    flight::Register(piece);
    co_await NextFrame();
    if (!piece) co_return;
    tween::Scale(piece, 0.0f, style.shrinkSeconds);
    const Ref<Object> spark = PoolMaster::SpawnItem(style.spark, piece->position());
    const Vec3 goal = flight::SlotPosition(slot);
    const float side = RandomSide();

    const Arc first = FirstArc(piece->position(), goal, side);
    FollowArc(spark, first, kFirstArcSeconds);
    // With the pause, a star's spark lands 0.5 + 0.3 + 0.4 = 1.2 seconds after it appears, and a
    // doughnut's after 0.5 + 0.01 + 0.4 = 0.91 seconds.
    co_await Seconds(kFirstArcSeconds + style.pauseSeconds);
    // Starting from `first.back()` joins the two arcs without a jump, since the end of the first
    // one is random.
    FollowArc(spark, SecondArc(first.back(), goal, side), kSecondArcSeconds);
    co_await Seconds(kSecondArcSeconds);

    flight::Credit(slot, 1, style.sound);
    flight::Unregister(piece);
    Destroy(piece);
    StopParticles(spark);
    PoolMaster::DespawnAfter(spark, style.lingerSeconds);
}

// `lamps` is taken by value so that the list lives in the routine across its waits; the vector in
// `CollectLamp` is gone by then.
Routine LampActive(std::vector<Ref<StoneManager>> lamps, int slot, Vec3 lastLit) {
    Ref<TrackEntry> flare;
    for (const Ref<StoneManager> lamp : lamps) {
        if (lamp) flare = lamp->PlayThenLoop("CF2-1", "CF2-2");
        co_await Seconds(kLampInterval);
    }
    while (flare && !flare->finished()) co_await NextFrame();

    PoolMaster::SpawnItem(PoolType::fx_star_flash, lastLit);
    const ArcStyle star{PoolType::fx_star_fly, 0.15f, 0.3f, M_AudioName::SpecialItemDrop_End, 0.2f};
    for (auto lamp = lamps.rbegin(); lamp != lamps.rend(); ++lamp) {
        if (!*lamp) continue;
        PoolMaster::SpawnItem(PoolType::fx_star_bomb, (*lamp)->object()->position());
        TheEffects().StartRoutine(FlyInArcs((*lamp)->object(), slot, star));
    }
}

}  // namespace

void ArcFlights::CollectLamp(int slot) {
    const std::vector<Ref<StoneManager>> lamps = TheBoard().lamps.TakeOffBoard();
    for (const Ref<StoneManager> lamp : lamps) flight::LiftOff(lamp->Get<ItemManager>(), false);
    StartRoutine(LampActive(lamps, slot, lampLastClickPos));
    LevelSounds::PlayAudio(M_AudioName::Star_Collect);
}

void ArcFlights::CollectDoughnutItem(Ref<StoneManager> doughnut, int slot) {
    const M_ItemColor colour = doughnut->doughnutColor;
    PoolMaster::SpawnItem(EffectInColour(PoolType::fx_baoshi_bomb_green, colour), doughnut->object()->position());
    LevelSounds::PlayAudio(M_AudioName::Item_donut_Collected);
    const ArcStyle style{EffectInColour(PoolType::fx_baoshi_fly_green, colour), 0.5f, 0.01f, M_AudioName::CollectItem,
                         0.5f};
    StartRoutine(FlyInArcs(doughnut->object(), slot, style));
}

}  // namespace quintaro
