/*
 * Animates the balls of a launch and times their hits. FlySkillBalls gives each target a landing
 * time, either from Bounce, where one ball visits the targets in turn, or from FlyOne, where each
 * target gets a ball of its own. It then schedules the hit and the landing effect for that time.
 * The flight functions therefore have to answer the moment at which their ball appears to land,
 * because nothing else ties the picture to the hit. Balls and flashes come from PoolMaster and are
 * handed back by a delayed despawn.
 */
#include "level/skill/skill_flights.h"

#include "board/effects/explosion_effect.h"
#include "board/model/geometry.h"
#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "engine/motion/path.h"

namespace quintaro {
namespace {

using enum M_CollegeSkillIndex;

constexpr float kCellsPerSecond = 12;
constexpr float kHitEffectSeconds = 1;

// A distance of 6 times UnitScale takes 6 / 12 = 0.5 seconds.
float FlightSeconds(Vec3 from, Vec3 to) {
    return glm::distance(from, to) / UnitScale / kCellsPerSecond;
}

Ref<Object> SpawnBall(PoolType kind, Vec3 start, float scale) {
    const Ref<Object> ball = PoolMaster::SpawnItem(kind, start);
    // Scale and alpha are set anew because a pooled ball may still carry what its last flight
    // left, such as the fade to 0 at the end of Bounce.
    ball->SetScale(scale);
    ball->alpha = 1;
    return ball;
}

void Flash(PoolType kind, Vec3 place) {
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(kind, place), kHitEffectSeconds);
}

// Each flight starts a ball on its way and answers the seconds until it lands.

float FlyStraight(PoolType kind, Vec3 start, Vec3 target, float scale = 1, float haste = 1) {
    const Ref<Object> ball = SpawnBall(kind, start, scale);
    // A haste below 1 shortens the flight: at 0.6, half a second becomes 0.3.
    const float seconds = FlightSeconds(start, target) * haste;
    tween::Scale(ball, 0.65f, seconds).SetEase(Ease::OutCubic);
    tween::Move(ball, target, seconds).SetEase(Ease::OutCubic);
    PoolMaster::DespawnAfter(ball, seconds);
    return seconds;
}

float FlyButterfly(Vec3 start, Vec3 target) {
    constexpr float kSeconds = 1;
    LevelSounds::PlayAudio(M_AudioName::Skill_Yellow_ButterFly);
    const Ref<Object> ball = SpawnBall(PoolType::SkillBall_Y, start, 1);
    // The two middle points are fixed, so the curve swings wide wherever the target lies, and the
    // flight lasts one second at any distance.
    tween::Value(ball, 0, 1, kSeconds, [=](float t) {
        ball->SetPosition(Bezier(start, {1790, 112, 0}, {-897, -550, 0}, target, t));
    }).SetEase(Ease::Linear);
    tween::Scale(ball, 3, 0.2f).SetEase(Ease::InCubic);
    // Waits for the first growth to finish; 0.2 + 0.8 seconds fill the whole flight.
    tween::Scale(ball, 1.1f, 0.8f).SetDelay(0.2f).SetEase(Ease::InOutCubic);
    PoolMaster::DespawnAfter(ball, kSeconds);
    return kSeconds;
}

float FlyRainbow(Vec3 start, Vec3 target) {
    constexpr float kHeadStart = 0.05f;
    constexpr float kSeconds = kHeadStart + 0.8f;
    LevelSounds::PlayAudio(M_AudioName::Skill_Orange_Magic);
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::FX_caihong_start, start), kSeconds);
    const Ref<Object> comet = PoolMaster::SpawnItem(PoolType::FX_caihong_fly, start);
    // The hit comes at a fixed 0.85 seconds, while the comet's travel depends on the distance. It
    // arrives in time as long as half its FlightSeconds is at most 0.8, which means up to 19.2
    // times UnitScale.
    tween::Move(comet, target, FlightSeconds(start, target) / 2).SetDelay(kHeadStart).SetEase(Ease::OutCubic);
    PoolMaster::DespawnAfter(comet, kSeconds);
    return kSeconds;
}

/// A bubble drifts out to a place of its own before it dives at its target.
float FlyBubble(int number, Vec3 start, Vec3 target) {
    struct Lane {
        PoolType ball;
        float x;
    };
    static constexpr std::array<Lane, 3> kLanes{
        {{PoolType::SkillBall_V, -420}, {PoolType::SkillBall_V_1, 150}, {PoolType::SkillBall_V_2, -750}}};
    // The first six bubbles go round the three lanes, so number 4 takes the lane at 150; from
    // number 6 on they all share the last lane.
    const Lane& lane = number < 6 ? kLanes[number % 3] : kLanes.back();
    // The random part spreads bubbles of the same lane, which would otherwise fly on top of one
    // another.
    const Vec3 waypoint = start + Vec3(lane.x + Random::Range(0.0f, 99.0f), Random::Range(0.0f, 299.0f), 0);
    const float drift = FlightSeconds(start, waypoint) * 1.5f;
    const float dive = FlightSeconds(waypoint, target);

    LevelSounds::PlayAudio(M_AudioName::Skill_VioletBall, "bubble", 0);
    const Ref<Object> ball = SpawnBall(lane.ball, start, 0.3f);
    tween::Scale(ball, 1.4f, drift).SetEase(Ease::OutCubic);
    tween::Move(ball, waypoint, drift).SetEase(Ease::OutCubic);
    // The dive's tweens wait for the drift to end, since both stages move and scale the same ball.
    tween::Scale(ball, 0.7f, dive).SetDelay(drift).SetEase(Ease::InCubic);
    tween::Move(ball, target, dive).SetDelay(drift).SetEase(Ease::InCubic);
    PoolMaster::DespawnAfter(ball, drift + dive);
    return drift + dive;
}

float FlyOne(M_CollegeSkillIndex kind, int number, Vec3 start, Vec3 target) {
    switch (kind) {
        case Skill_3_CreateFourMarch_R: return FlyButterfly(start, target);
        case Skill_12_CreateCrossMarch:
            LevelSounds::PlayAudio(M_AudioName::Skill_Red_ThrowBall);
            return FlyStraight(PoolType::SkillBall_R, start, target);
        case Skill_13_CreateFourMarch_C: return FlyStraight(PoolType::SkillBall_B, start, target, 1.5f, 0.6f);
        case Skill_14_CreateFiveMarch: return FlyRainbow(start, target);
        case Skill_15_CleanThreeBlock: return FlyBubble(number, start, target);
        // Serves Skill_0_BlessItem. Skill_1_PositiveCreate does not come this way, because
        // FlySkillBalls sends it to Bounce.
        default: return FlyStraight(PoolType::SkillBall_G, start, target);
    }
}

/// One ball bounces from target to target, lower each time. Answers when it lands on each.
std::vector<float> Bounce(Vec3 from, const std::vector<Cell>& targets) {
    static constexpr std::array kPeakScales{3.2f, 2.2f, 1.6f, 1.3f, 1.3f, 1.2f, 1.1f, 1.0f};
    static constexpr std::array kLandingScales{1.3f, 1.1f, 0.7f, 0.3f, 0.3f, 0.2f, 0.1f, 0.1f};
    constexpr float kLeavingSeconds = 0.5f;

    const Ref<Object> ball = SpawnBall(PoolType::SkillBall_G, from, 0.85f);
    std::vector<float> landings;
    float time = 0;
    for (Cell cell : targets) {
        // The ninth target and later ones reuse the last entry of the scale tables.
        const size_t hop = std::min(landings.size(), kPeakScales.size() - 1);
        const Vec3 to = WorldPosition(cell);
        // No hop is shorter than 0.4 / 2 = 0.2 seconds, so that neighbouring cells still show a
        // bounce. A hop with 0.6 FlightSeconds lasts 0.3: the ball grows for 0.2 and shrinks for
        // 0.1.
        const float seconds = std::max(FlightSeconds(from, to), 0.4f) / 2;
        const float rising = seconds * 2 / 3;
        tween::Move(ball, to, seconds).SetDelay(time).SetEase(Ease::InSine);
        tween::Scale(ball, kPeakScales[hop], rising).SetDelay(time).SetEase(Ease::OutSine);
        tween::Scale(ball, kLandingScales[hop], seconds - rising).SetDelay(time + rising).SetEase(Ease::InSine);
        // Landing times count from the start of the launch, not from the previous hop, because all
        // hits are scheduled at once. Hops of 0.3 and 0.2 seconds land at 0.3 and 0.5.
        landings.push_back(time += seconds);
        from = to;
    }
    tween::Scale(ball, 1.5f, kLeavingSeconds).SetDelay(time).SetEase(Ease::OutCubic);
    tween::FadeGroup(ball, 0, kLeavingSeconds).SetDelay(time);
    PoolMaster::DespawnAfter(ball, time + kLeavingSeconds);
    return landings;
}

void ShowLanding(M_CollegeSkillIndex kind, Vec3 place) {
    switch (kind) {
        case Skill_1_PositiveCreate:
            LevelSounds::PlayAudio(M_AudioName::Skill_GreenBall_Hit);
            return Flash(PoolType::FX_piqiu_hit, place);
        case Skill_3_CreateFourMarch_R: return Flash(PoolType::FX_hudie_hit, place);
        case Skill_13_CreateFourMarch_C: return Flash(PoolType::FX_bangqiu_hit, place);
        case Skill_14_CreateFiveMarch: return Flash(PoolType::FX_caihong_hit, place);
        case Skill_15_CleanThreeBlock:
            LevelSounds::PlayAudio(M_AudioName::Skill_VioletBall, "bubble", 1);
            return Flash(PoolType::FX_qipao_hit, place);
        // Serves Skill_0_BlessItem and Skill_12_CreateCrossMarch, which have no landing effect of
        // their own.
        default: MultyExPlosionEffect::Play("BG", place);
    }
}

}  // namespace

void FlySkillBalls(Owner owner, M_CollegeSkillIndex kind, Vec3 start, const std::vector<Cell>& targets,
                   std::function<void(Cell)> hit) {
    const bool isBouncing = kind == Skill_1_PositiveCreate;
    const std::vector<float> bounces = isBouncing ? Bounce(start, targets) : std::vector<float>();
    for (int i = 0; i < SizeOf(targets); ++i) {
        const Cell target = targets[i];
        const float seconds = isBouncing ? bounces[i] : FlyOne(kind, i, start, WorldPosition(target));
        // The target and the kind are copied into the call, since the caller's list may be gone
        // when the ball lands. The hit comes before the effect, so the flash appears over the
        // changed cell.
        delayCall(owner, seconds, [=] {
            hit(target);
            ShowLanding(kind, WorldPosition(target));
        });
    }
}

}  // namespace quintaro
