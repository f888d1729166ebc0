/*
 * Turns a kind of gain into a shower of coins and reports the worth of each coin as it lands.
 * `CoinFlight::Of` reads the numbers from one table, and `FlyCoins` then creates the coins, one a
 * frame, each with a random path, swell and spin. The coins of a flight share one correction, so
 * the reported worths add up to `Total()` once all have landed.
 */
#include "toolkit/coin_flight.h"

#include <memory>
#include <utility>

#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/scene_helpers.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

using enum GoldFlyType;

struct Row {
    GoldFlyType type;
    CoinFlight flight;
};

// The columns follow the fields of `CoinFlight`: `Buy_SpecialOffer` totals 20 * 30 - 1 = 599. The
// first row also serves types that have no row, so it must stay first.
constexpr Row kFlights[] = {
    {Default, {20, 5, 0, false, 0}},  {GoldPack, {15, 2, 0, false, 3}}, {Ads_Gold, {25, 2, 0, true, 5}},
    {Buy_Gold100, {20, 5}},           {Buy_Gold550, {22, 25}},          {Buy_Gold1200, {24, 50}},
    {Buy_SpecialOffer, {20, 30, -1}}, {Buy_Pack100, {20, 5}},           {Buy_Pack150, {20, 10}},
    {Buy_Pack400, {20, 15, -10}},     {Buy_Gold320, {20, 16}},          {Buy_Pack4, {20, 60}},
    {Buy_Pack5, {20, 200}},           {Buy_Pack6, {20, 440}},
};
constexpr int kGoldPackExtraCoins = 10;

/// The least and the most of each thing that chance decides for a coin.
const Vec2 kFlightSeconds{0.6f, 1.2f};
const Vec2 kStandingSpread{100, 600};
const Vec2 kThrownSpread{64, 384};
const Vec2 kBendDegrees{-15, 15};
const Vec2 kSwell{1.28f, 2.4f};
const Vec2 kStartDegrees{-45, 45};
const Vec2 kTurnDegrees{-90, 90};
const Vec2 kAnyDirection{0, 360};

constexpr float kStandingPace = 0.8f;
/// Shares of the flight's time.
constexpr float kSwellShare = 2.0f / 3;
constexpr float kFadeInShare = 0.8f;

float Draw(Vec2 range) {
    return Random::Looks().Range(range.x, range.y);
}

// The coin bursts out to a random point first. The third point lies halfway from there to the
// target, turned by up to 15 degrees, which bends the way in.
std::vector<Vec3> PathOfCoin(Vec3 from, Vec3 to, bool standing) {
    const Vec3 out =
        from + Vec3(DirectionOf(Draw(kAnyDirection)) * Draw(standing ? kStandingSpread : kThrownSpread), 0);
    return {from, out, out + Common_Expand::rotateZ((to - out) * 0.5f, Draw(kBendDegrees)), to};
}

// Returns the move, so that the caller can hang the landing on it. A draw of 1 s gives a standing
// coin 0.8 s: about 0.53 s to swell and 0.27 s to shrink back.
Tweener& LaunchCoin(Ref<Object> coin, Vec3 to, bool standing) {
    const float seconds = Draw(kFlightSeconds) * (standing ? kStandingPace : 1);
    tween::Scale(coin, Draw(kSwell), seconds * kSwellShare).SetEase(Ease::OutCirc);
    tween::Scale(coin, 1, seconds * (1 - kSwellShare)).SetEase(Ease::InCirc).SetDelay(seconds * kSwellShare);
    if (standing) tween::FadeGroup(coin, 0, seconds * kFadeInShare).From().SetEase(Ease::OutCubic);
    coin->SetAngle(Draw(kStartDegrees));
    tween::Rotate(coin, coin->angle() + Draw(kTurnDegrees), seconds);
    return tween::MoveAlong(coin, PathOfCoin(coin->position(), to, standing), seconds)
        .SetEase(Curve("0:0 0.45:0.5~OutCubic 1:1~InQuad"));
}

}  // namespace

CoinFlight CoinFlight::Of(GoldFlyType type, bool isDouble) {
    const Row* row = std::ranges::find(kFlights, type, &Row::type);
    CoinFlight flight = (row == std::end(kFlights) ? kFlights : row)->flight;
    if (type == GoldPack) flight.coins += Random::Range(0, kGoldPackExtraCoins);
    // With both doubled the total doubles exactly, 599 to 1198, and the number of coins stays the
    // same.
    if (isDouble) {
        flight.share *= 2;
        flight.correction *= 2;
    }
    return flight;
}

Routine FlyCoins(CoinFlight flight, Ref<Object> parent, Vec3 from, Vec3 to, std::function<void(int)> onLanded) {
    // Flight times are random, so the first coin to land need not be the first launched. Whichever
    // it is takes the correction and leaves 0 for the rest.
    const auto correction = std::make_shared<int>(flight.correction);
    for (int i = 0; i < flight.coins; ++i) {
        const Ref<Object> coin = Instantiate(Template("LevelRes/Shop/FlyGold"), from, parent);
        LaunchCoin(coin, to, flight.standing).OnComplete(coin, [coin, correction, onLanded, share = flight.share] {
            Destroy(coin);
            LevelSounds::PlayAudio(M_AudioName::Collect_Coin);
            onLanded(share + std::exchange(*correction, 0));
        });
        co_await NextFrame();
    }
}

}  // namespace quintaro
