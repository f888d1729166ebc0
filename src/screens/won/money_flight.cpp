/*
 * Turns an amount of money into coins that fly from an icon to a counter, each with a particle
 * trail. A flight waits briefly, draws its own random route and moves coin and trail along the
 * same points in the same time. Both come from the pool and are listed in the game's flyItems
 * while they are out, so each launch has to be matched by a landing. Looks come from a separate
 * random source, Random::Looks().
 */
#include "screens/won/money_flight.h"

#include "board/engine/game_play.h"
#include "core/effects/pool_master.h"
#include "engine/engine.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr int kMostCoins = 20;
constexpr int kDrawnBursts = 4;
constexpr int kLeastCoinWorth = 8;
constexpr int kMostCoinWorth = 10;
constexpr float kMostLaunchDelay = 0.3f;
constexpr float kTrailLingers = 1;
constexpr float kBurstSeconds = 1;
constexpr float kSlowing = 1.5f;
constexpr int kSwoopPoints = 8;
constexpr float kNearScatterChance = 0.2f;

float Between(float least, float most) {
    return Random::Looks().Range(least, most);
}

float EitherSign() {
    return Random::Looks().Range(0, 2) == 0 ? -1.0f : 1.0f;
}

/// Mostly well below the icon; now and then close by, on any side but that.
Vec2 GetCirCularPos(Vec2 centre) {
    // These angles run from 328 degrees through 360 to 224, which leaves out the whole lower
    // sector of 230 to 312 used otherwise.
    if (Random::Looks().Value() < kNearScatterChance)
        return centre + Between(200, 400) * DirectionOf(Between(-392, -136));
    return centre + Between(400, 700) * DirectionOf(Between(230, 312));
}

// The first control point lies further out on the side of the scatter point, the second below the
// counter on the opposite side, so the route sweeps around before it arrives.
std::vector<Vec3> Swoop(Vec2 icon, Vec2 counter) {
    const Vec2 scatter = GetCirCularPos(icon);
    const float side = scatter.x >= icon.x ? 1.0f : -1.0f;
    const Vec3 outward(scatter + Vec2(side * Between(400, 500), Between(200, 500)), 0);
    const Vec3 inward(counter - Vec2(side * Between(250, 350), Between(100, 200)), 0);
    const Vec3 end(counter, 0);
    std::vector<Vec3> points{Bezier(Vec3(scatter, 0), outward, inward, end, 0.1f)};
    // The first point, at 0.1 of the curve, becomes the start for the samples at 0.2 to 0.8. With
    // the counter added as the exact end, the route has nine points.
    for (int i = 2; i <= kSwoopPoints; ++i) points.push_back(Bezier(points.front(), outward, inward, end, i / 10.0f));
    points.push_back(end);
    return points;
}

std::vector<Vec3> Bend(Vec2 icon, Vec2 counter) {
    const Vec2 scatter = GetCirCularPos(icon);
    const float aside = scatter.x > icon.x ? Between(100, 200) : Between(-300, -200);
    return {Vec3(scatter, 0), Vec3(scatter + Vec2(aside, (counter.y - scatter.y) / 2), 0), Vec3(counter, 0)};
}

std::vector<Vec3> Zigzag(Vec2 icon, Vec2 counter) {
    const Vec2 start = icon + EitherSign() * Vec2(Between(-300, 300), Between(-300, 300));
    // The two bends sit at a third and two thirds of the climb: from -300 to 600 the step is 300,
    // and they lie at heights 0 and 300.
    const float step = (counter.y - start.y) / 3;
    return {Vec3(start, 0), Vec3(start + Vec2(-Between(-540, 540), step), 0),
            Vec3(start + Vec2(Between(-540, 540), 2 * step), 0), Vec3(counter, 0)};
}

// Coin and trail stay in flyItems until Land takes them out and returns them to the pool.
Ref<Object> Launch(PoolType kind, Vec2 from, const std::vector<Vec3>& points, float seconds) {
    const Ref<Object> flier = PoolMaster::SpawnItem(kind, Vec3(from, 0));
    flier->SetScale(1);
    AddUnique(M_GamePlay::Instance->flyItems, flier);
    tween::MoveAlong(flier, points, seconds).SetEase(Ease::InOutSine);
    return flier;
}

void Land(Ref<Object> flier) {
    RemoveFirst(M_GamePlay::Instance->flyItems, flier);
    PoolMaster::DespawnItem(flier);
}

Routine Flight(Vec2 icon, Vec2 counter, bool bursts, MoneyPath path) {
    co_await Seconds(Between(0, kMostLaunchDelay));
    const bool swoops = path == MoneyPath::Swoop;
    const std::vector<Vec3> points = (swoops ? Swoop : path == MoneyPath::Bend ? Bend : Zigzag)(icon, counter);
    const float seconds = kSlowing * FlightSecondsFrom(icon.y) * (swoops ? Between(0.4f, 1.4f) : 1);
    const Ref<Object> coin = Launch(PoolType::fx_Beike_Fly_NoShadow1, icon, points, seconds);
    const Ref<Object> trail = Launch(PoolType::fx_win_fly, icon, points, seconds);
    if (swoops) {
        // The curve peaks at 0.4 of the flight and falls back to 0, so the coin swells and lands
        // at its starting scale.
        tween::Scale(coin, Between(1.2f, 2), seconds).SetEase(Curve("0:0 0.4:1 1:0"));
    } else {
        tween::PunchRotation(coin, Vec3(0, 0, EitherSign() * Between(10, 65)), seconds, 1);
    }

    co_await Seconds(seconds);
    if (bursts)
        PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_win_bomb01, Vec3(counter, 0)), kBurstSeconds);
    LevelSounds::PlayAudio(M_AudioName::collect_shell);
    LevelSounds::PlayAudio(M_AudioName::CollectItem);
    Land(coin);
    StopParticles(trail);
    // The trail has stopped emitting, but goes back to the pool a second later so that its last
    // particles can fade.
    co_await Seconds(kTrailLingers);
    Land(trail);
}

}  // namespace

float FlightSecondsFrom(float y) {
    // Height 0 gives row 4 and about 0.82 seconds; height -640 gives row 0 and a full second.
    const float row = y / 160 + 4;
    return 1 - 0.4f * row / 9;
}

void FlyCoin(Owner owner, Vec2 icon, Vec2 counter, bool bursts, MoneyPath path) {
    StartRoutineFor(owner, Flight(icon, counter, bursts, path));
}

void MoneyFly(Owner owner, Vec2 icon, Vec2 counter, int money) {
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_win_bomb, Vec3(icon, 0)), kBurstSeconds);
    // 100 money makes 10 to 12 coins, depending on the worth drawn. Below 8 there are none, and
    // only the burst at the icon shows.
    const int coins = std::min(money / Random::Looks().Range(kLeastCoinWorth, kMostCoinWorth + 1), kMostCoins);
    std::vector<char> bursts(coins);
    std::fill_n(bursts.begin(), std::min(coins, kDrawnBursts), true);
    Random::Looks().Shuffle(bursts);
    // The last coin bursts whether or not it was drawn, which is how four drawn bursts can become
    // five.
    for (int coin = 0; coin < coins; ++coin) FlyCoin(owner, icon, counter, bursts[coin] || coin == coins - 1);
}

}  // namespace quintaro
