/*
 * Lets collected things pop out of a gift, rise to a random point above it and only then fly to
 * their goal. Both collectors build a `flight::Token` and pass it to `RiseAndFly`, which plays the
 * rise and hands the token to `flight::Launch` when the move completes. Without a goal slot
 * nothing is spawned.
 */
#include "board/effects/bottle_flights.h"

#include <memory>

#include "board/effects/board_access.h"
#include "board/effects/flight.h"
#include "core/effects/share_manager.h"

namespace quintaro {

namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kScatterSeconds = 0.3f;
constexpr float kDip = 1.2f * UnitScale;

/// Lets a token grow out of the gift at `gift` and rise by `cells` before it leaves for the goal.
void RiseAndFly(flight::Token token, Vec2 gift, Vec2 cells, float seconds) {
    // Registering before the rise makes the token count as in flight from the moment it appears,
    // not just from `Launch`.
    flight::Register(token.flier);
    tween::Scale(token.flier, 0.0f, kAppearSeconds).From().SetEase(Ease::OutQuint);
    // The apex is measured from the gift, not from its mouth: a rise of 1.5 cells moves the token
    // up by only 0.9, as it starts at 0.6.
    const Vec2 apex = gift + cells * UnitScale;
    if (token.trail) tween::Move(token.trail, apex, seconds).SetEase(Ease::OutQuint);
    tween::Move(token.flier, apex, seconds).SetEase(Ease::OutQuint).OnComplete(TheEffects(), [token] {
        flight::Launch(token);
    });
}

Vec2 MouthOf(Vec2 gift) {
    return gift + Vec2(0, 0.6f * UnitScale);
}

}  // namespace

void BottleFlights::BottleItemCollect(Vec2 position) {
    const int slot = flight::SlotOf(Collections::Bottle_Item);
    if (!slot) return;
    const Ref<Object> bottle = flight::SpawnToken(PoolType::FlyBottleItem, MouthOf(position));
    tween::FadeGroup(bottle, 0, kAppearSeconds).From().SetEase(Ease::OutQuint);
    const Vec2 rise{Random::Range(-0.375f, 0.375f), Random::Range(1.5f, 1.7f)};
    RiseAndFly({.flier = bottle, .slot = slot, .dip = kDip}, position, rise, kAppearSeconds);
}

void BottleFlights::AccBottleItemCollect(Vec2 position, int count) {
    const int slot = flight::SlotOf(Collections::AccBottle_Item);
    if (!slot) return;
    PoolMaster::SpawnItem(PoolType::fx_tangguan_bomb, Vec3(position, 0));

    // Every candy carries a copy of this lambda, but the copies share one counter. With three
    // candies it goes 2, 1, 0, and the last to land sets off the burst, whatever the order.
    const auto celebrateLast = [slot, inFlight = std::make_shared<int>(count)] {
        if (--*inFlight == 0) PoolMaster::SpawnItem(PoolType::fx_wish_bomb, flight::SlotPosition(slot));
    };
    // Bigger bursts scatter wider: 5 candies spread 1 cell to either side, and from 15 on the
    // spread stays at 3.
    const float spread = std::min(3.0f, 0.2f * static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        const Ref<Object> candy = flight::SpawnToken(PoolType::acc_santa_gift_acc_effect, MouthOf(position));
        candy->GetInChildren<Sprite>()->picture = ShareManager::GetSprite(Collections::AccBottle_Item);
        const Vec2 scatter{Random::Range(-spread, spread), Lerp(0.5f, 1.5f * spread, Random::Value())};
        RiseAndFly({.flier = candy,
                    .slot = slot,
                    .trail = PoolMaster::SpawnItem(PoolType::fx_tangguan_fly, candy->position()),
                    .growth = 2.2f,
                    .dip = kDip,
                    .jitter = 0.25f,
                    .sound = M_AudioName::Item_Jar_Collect,
                    .onLanded = celebrateLast},
                   position, scatter, kScatterSeconds);
    }
}

}  // namespace quintaro
