/*
 * Sends a picture of a broken blocker from its place on the board to the goal slot that collects
 * it. Each collector looks up the slot first and stops when it is 0, so a token is taken from the
 * pool only when a goal wants it. Most collectors then dress the token and hand it to
 * `flight::Launch`. The flower instead runs its own routine here, which must do the registering,
 * crediting and cleaning up itself.
 */
#include "board/effects/blocker_flights.h"

#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/effects/flier_views.h"
#include "board/effects/flight.h"
#include "board/effects/piece_motions.h"
#include "core/effects/share_manager.h"
#include "core/tasks/task_manager.h"

namespace quintaro {

namespace {

/// Counts the blocker for the tasks, whether or not a goal wants it, and finds the goal that does.
int CountAndFindSlot(LF_TaskDataType counter, Collections kind) {
    LF_TaskManager::GetInstance().AddData(counter);
    return flight::SlotOf(kind);
}

/// A flower zigzags up to its slot, left first.
Routine CocoFlowerFlyTween(Ref<Object> flower, Ref<Object> trail, int slot) {
    flight::Register(flower);
    co_await Seconds(flight::TakeOffJitter());
    if (!flower) co_return;

    constexpr float kSway = 240;
    const Vec3 start = flower->position();
    const Vec3 end = flight::SlotPosition(slot);
    const float seconds = 1.25f * flight::Duration(flight::RowAt(start.y));
    // The two bends sit at roughly one and two thirds of the climb: for a climb of 900, `third` is
    // 301 and they lie 301 and 602 above the start.
    const float third = (end.y - start.y) / 3 + 1;
    // Flower and trail get the same points, time and ease, which keeps them together although they
    // are separate objects.
    for (const Ref<Object> part : std::array{flower, trail}) {
        tween::MoveAlong(part, {start, start + Vec3(-kSway, third, 0), start + Vec3(kSway, 2 * third, 0), end}, seconds)
            .SetEase(curves::Curve_CocoFlower_Move);
    }
    flight::Spin(flower, seconds);
    co_await Seconds(seconds);
    if (!flower) co_return;

    flight::Credit(slot, 1);
    PoolMaster::DespawnItem(flower);
    flight::Unregister(flower);
    // The trail stops emitting at once but goes back to the pool a second later, so particles
    // already in the air can fade.
    StopParticles(trail);
    PoolMaster::DespawnAfter(trail, 1);
}

}  // namespace

void BlockerFlights::CookieCollect(Cell cell) {
    const int slot = CountAndFindSlot(LF_TaskDataType::Collect_Item_Cookie, Collections::Cookie);
    if (slot) flight::Launch({.flier = flight::SpawnToken(PoolType::FlyCookie, WorldPosition(cell)), .slot = slot});
}

void BlockerFlights::DonutCollect(Cell cell, M_ItemColor colour) {
    // A block counts towards the `Donut` goal, while a stone of whatever colour counts towards
    // `Stone_G`. The colour itself only changes how the token looks.
    const Collections kind = colour == M_ItemColor::Color_Null ? Collections::Donut : Collections::Stone_G;
    const int slot = CountAndFindSlot(LF_TaskDataType::Collect_Donut, kind);
    if (!slot) return;
    const Ref<Object> flier = flight::SpawnToken(PoolType::FlyDonut, WorldPosition(cell));
    flier->Get<DonutFly>()->SetDonutColor(colour);
    owner().motions.ShineItem(flier, 1, 1, curves::Curve_Shine_CollectItem);
    flight::Launch({.flier = flier, .slot = slot, .delaysLoss = true});
}

void BlockerFlights::PearlCollect(Vec2 position, bool isGemBox) {
    const int slot =
        CountAndFindSlot(LF_TaskDataType::Collect_PearlShell, isGemBox ? Collections::GemBox : Collections::PearlShell);
    if (!slot) return;
    const Ref<Object> flier = isGemBox ? flight::SpawnToken(PoolType::FlyGem, position + Vec2(0, 90))
                                       : flight::SpawnToken(PoolType::FlyPearl, position);
    if (isGemBox) {
        flier->SetScale(0.8f);
    } else {
        // `From` makes 1.2 the starting scale, so the pearl pops up large and settles to its own
        // size within 0.2 seconds.
        tween::Scale(flier, 1.2f, 0.2f).From();
    }
    flight::Launch({.flier = flier, .slot = slot});
}

void BlockerFlights::MacaroonCollect(Vec2 position, int colorID) {
    const int slot = CountAndFindSlot(LF_TaskDataType::Collect_Macaroon, Collections::Macaroon);
    if (!slot) return;
    const Ref<Object> flier = flight::SpawnToken(PoolType::FlyMacaroon, position);
    flier->Get<FlyMacaroonEffect>()->SetColor(colorID);
    flight::Launch({.flier = flier,
                    .slot = slot,
                    .trail = PoolMaster::SpawnItem(PoolType::fx_macaroon_trail, Vec3(position, 0)),
                    .growth = 1.5f});
}

void BlockerFlights::ColorBombCollect(Vec2 position) {
    // This asks for the slot directly instead of through `CountAndFindSlot`, so no task counter is
    // raised here.
    const int slot = flight::SlotOf(Collections::ColorBomb);
    if (!slot) return;
    const Ref<Object> flier = flight::SpawnToken(PoolType::FlyDonut, position);
    // The token comes from the same pool as the doughnuts of `DonutCollect`, so its picture has to
    // be set on every spawn.
    flier->Get<Sprite>()->picture = ShareManager::GetSprite(Collections::ColorBomb);
    tween::Scale(flier, 0.5f, 0.5f).From();
    flight::Launch({.flier = flier, .slot = slot});
}

void BlockerFlights::CocoFlowerCollect(Cell cell) {
    const int slot = CountAndFindSlot(LF_TaskDataType::Collect_CocoFlower, Collections::CocoFlower);
    if (!slot) return;
    const Ref<Object> flower = flight::SpawnToken(PoolType::FlyCocoFlower, WorldPosition(cell));
    flower->Get<Sprite>()->picture = ShareManager::GetSprite(Collections::CocoFlower);
    StartRoutine(
        CocoFlowerFlyTween(flower, PoolMaster::SpawnItem(PoolType::fx_chocolate_tuowei, WorldPosition(cell)), slot));
}

}  // namespace quintaro
