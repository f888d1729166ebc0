/*
 * Flies collectables from the board to their goal slots and credits them on arrival.
 * SpecialCollect leads through a path with a stray point, where PassWaypoint triggers scaling,
 * splash and turning; pieces with a Swimmer entry also play dive and surfacing clips.
 * DragonCollect uses a path of its own and may credit an egg goal instead. GopherCollect has no
 * flight and counts at once. The flights report to the task manager at the start but to the goals
 * only at the end, so a piece lost on the way earns no goal credit.
 */
#include "board/effects/special_flights.h"

#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/flight.h"
#include "board/effects/piece_motions.h"
#include "core/tasks/task_manager.h"
#include "level/rules/goals.h"

namespace quintaro {

namespace {

constexpr float kSwimSeconds = 1.14f;
constexpr float kSplashSeconds = 1.167f;
constexpr float kTrailSeconds = 0.7f;

/// The clips and the voice of a collectable that dives into the water below the board.
struct Swimmer {
    const char* voice;
    const char* dive;
    const char* surface;
    const char* fly;
    const char* headBone;
};

constexpr Swimmer kFish{M_AudioName::Voice_CollectFish, "mao_diaoluo_shui", "mao_RC", "mao_FEI", "tou_X"};
constexpr Swimmer kDog{M_AudioName::Voice_CollectFishBig, "gou_diaoluo_shui", "gou_RC", "gou_FEI", "tou"};

// Null means that the piece does not swim. Callers use this to choose clips, path depth, flight
// time and curve.
const Swimmer* SwimmerOf(const ItemManager& piece) {
    if (piece.ItemType == M_ItemType::CookieDog) return &kDog;
    return piece.ItemType == M_ItemType::Specail ? &kFish : nullptr;
}

LF_TaskDataType CounterOf(const ItemManager& piece) {
    switch (piece.ItemType) {
        case M_ItemType::CookieDog: return LF_TaskDataType::Collect_CookieDog;
        case M_ItemType::CookieClown: return LF_TaskDataType::Collect_CookieClown;
        default: return LF_TaskDataType::Collect_Item_Specail;
    }
}

int SlotByColour(M_ItemColor colour) {
    if (colour == M_ItemColor::Color_specail_Pos1) return 1;
    return colour == M_ItemColor::Color_specail_Pos2 ? 2 : 3;
}

/// The world height of the water below the board.
float WaterLevel() {
    return WorldPosition(Cell{0, -1}).y - UnitScale / 2;
}

std::vector<Vec3> DivePath(Vec3 start, int slot, bool swims) {
    // A swimmer passes its height above the water as the depth, so the dive depends on where it
    // starts; others pass one UnitScale.
    std::vector<Vec3> path = flight::GoalPath(start, slot, swims ? start.y - WaterLevel() : UnitScale);
    const Vec3 stray{Random::Looks().Range(-200.0f, 199.0f), Random::Looks().Range(-200.0f, 199.0f), 0};
    // GoalPath must give at least three points. The extra one, 40% of the way from the second to
    // the third and off by up to 200 on each axis, pushes the rest back, so m_SpecialCollect can
    // read path[3].
    path.insert(path.begin() + 2, Lerp(path[1], path[2], 0.4f) + stray);
    return path;
}

/// The piece comes up again at the bottom of its path, trailing drops until it has landed.
Routine Splash(Ref<ItemManager> piece, bool flip) {
    const Ref<Object> object = piece->object();
    Vec3 head = object->position();
    PoolMaster::SpawnItem(PoolType::fx_guodongyu_01, head);
    PoolMaster::SpawnItem(PoolType::WaterFlower, head)->Get<Skeleton>()->Play("animation");
    if (const Swimmer* swimmer = SwimmerOf(*piece)) {
        const Ref<Skeleton> body = object->GetInChildren<Skeleton>();
        const Vec3 scale = body->object()->scale();
        // Mirrors the body by its x scale, keeping the size it already has.
        body->object()->SetScale(Vec2(flip ? -scale.x : scale.x, scale.y));
        body->Play(swimmer->surface);
        body->Queue(swimmer->fly, true, 0, kSplashSeconds);
        // Read after the surfacing clip has been started, and replaces the object's position as
        // the place where the trail begins.
        head = body->BonePosition(swimmer->headBone);
    }
    const Ref<Object> trail = PoolMaster::SpawnItem(PoolType::fx_guodongyu_tuowei, head);
    PoolMaster::SetFollowTarget(trail, object);
    while (object) co_await NextFrame();
    // Reached once m_SpecialCollect has destroyed the object. The trail stops emitting and gets
    // kTrailSeconds to fade before it returns to the pool.
    StopParticles(trail);
    PoolMaster::DespawnAfter(trail, kTrailSeconds);
}

void PassWaypoint(Ref<ItemManager> piece, int waypoint, Vec3 goal, bool flip) {
    const Ref<Object> object = piece->object();
    if (waypoint == 1) tween::Scale(object, 0.5f, 0.5f).SetEase(curves::m_CocllectNewCurvesScale);
    // Started on the effects manager as a routine of its own, because it runs beside the flight
    // until the piece is gone.
    if (waypoint == 2) TheEffects().StartRoutine(Splash(piece, flip));
    if (waypoint == 3) {
        tween::Scale(object, 0.8f, 0.7f);
        // The unmirrored picture needs half a turn more to point its head at the goal.
        tween::Rotate(object, AngleOf(goal - object->position()) + (flip ? 0 : 180), 1);
    }
}

Routine m_SpecialCollect(Ref<ItemManager> piece, float wait) {
    const Ref<Object> object = piece->object();
    const Swimmer* swimmer = SwimmerOf(*piece);
    LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_Start);
    LF_TaskManager::GetInstance().AddData(CounterOf(*piece));
    if (swimmer) {
        LevelSounds::PlayAudio(swimmer->voice);
        object->GetInChildren<Skeleton>()->Play(swimmer->dive, true);
    }
    TheEffects().motions.ShineItem(object, 0.8f, 0.6f, curves::Curve_Shine_CollectItem);
    // Lowered before the wait, so the piece no longer counts as in play while it is still on its
    // way.
    --TheLevel().m_specailItemInGame;
    co_await Seconds(wait);
    if (!piece) co_return;

    flight::LiftOff(piece, false);
    const int slot = SlotByColour(piece->m_Color);
    const std::vector<Vec3> path = DivePath(object->position(), slot, swimmer);
    // True when the path leads to the right after the stray point; Splash then mirrors the body.
    const bool flip = path[2].x < path[3].x;
    const float row = flight::RowAt(object->position().y);
    // Pieces from low rows take longer: row 0 needs 1.4 s, or 2.54 s for a swimmer, and the time
    // shrinks towards 1 s as the row nears kBoardSize.
    const float seconds = (1 - row / kBoardSize) * 0.4f + 1 + (swimmer ? kSwimSeconds : 0);
    if (!swimmer) {
        flight::Spin(object, seconds);
        tween::Scale(object, 1.5f, 1.2f * wait).SetEase(curves::Curve_CollectScale);
    }
    tween::MoveAlong(object, path, seconds)
        .SetEase(swimmer ? curves::m_CocllectNewCurves : curves::CollectCurveOfRow(row))
        .OnWaypoint(piece,
                    [piece, goal = path.back(), flip](int waypoint) { PassWaypoint(piece, waypoint, goal, flip); });
    MultyExPlosionEffect::Play("BG", object->position(), 90);
    co_await Seconds(seconds);
    if (!piece) co_return;

    flight::Credit(slot, piece->m_Power, M_AudioName::SpecialItemDrop_End);
    // Also ends the loop in Splash, which waits for the object to disappear.
    Destroy(object);
}

/// From the right half a dragon swings out to the left; from the left half it first drops, then climbs.
std::vector<Vec3> DragonPath(Vec3 start, Vec3 end) {
    RandomSource& chance = Random::Looks();
    if (start.x > 0) {
        const float stray = chance.Range(-100.0f, 99.0f);
        const float top = flight::SlotPosition(1).y;
        // From (300, 0) with the slot at height 700 and no stray, the bends are (100, 100) and
        // (-60, 350). The second strays twice as far as the first.
        return {start, Vec3(start.x - 200 + 0.6f * stray, Lerp(start.y, top, 1 / 7.0f), 0),
                Vec3(start.x - 360 + 1.2f * stray, Lerp(start.y, top, 0.5f), 0), end};
    }
    constexpr float kSwing = 55;
    const Vec2 step = Vec2(end - start) / 3.732051f;
    // A goal straight above would divide by zero, so that slope is set to 90 degrees.
    const float slope = step.x == 0 ? 90 : glm::degrees(std::atan(step.y / step.x));
    const Vec2 swing = glm::abs(DirectionOf(slope - kSwing)) * glm::length(step) * std::numbers::sqrt2_v<float>;
    // Swing holds absolute values, so the lead always points right and its vertical sign is chosen
    // here: down for slopes flatter than 55 degrees, up for steeper ones, then raised by 50. A
    // step of (100, 100) has slope 45 and a swing of about (197, 35), which gives a lead of (197,
    // 15).
    const Vec2 lead(swing.x, (std::abs(slope) < kSwing ? -swing.y : swing.y) + 50);
    const Vec3 bend = start + Vec3(lead * chance.Range(0.4f, 0.5f), 0);
    return {start, bend, bend + Vec3(step * chance.Range(0.9f, 1.1f), 0), end};
}

Routine m_DragonCollect(Ref<ItemManager> dragon, float wait) {
    constexpr float kSeconds = 1;
    const Ref<Object> object = dragon->object();
    flight::LiftOff(dragon, false);
    LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_Start);
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Item_Dragon);
    co_await Seconds(wait);
    if (!dragon) co_return;

    const int dragonSlot = flight::SlotOf(Collections::Item_Dragon);
    const int eggSlot = flight::SlotOf(Collections::BirdEgg);
    // With dragon slot 1 and egg slot 2, a BirdEgg goes to 2 and a dragon to 1. Without a dragon
    // goal both go to the egg slot; without an egg goal both use the dragon slot.
    const bool countsAsEgg = eggSlot && (!dragonSlot || dragon->ItemType == M_ItemType::BirdEgg);
    const int slot = countsAsEgg ? eggSlot : dragonSlot;
    // Slot 0 means that neither is a goal. The piece then still flies towards slot 1, but shrinks
    // to nothing and is not credited.
    const Vec3 end = flight::SlotPosition(std::max(slot, 1)) - Vec3(0, 1.1f * UnitScale, 0);
    tween::MoveAlong(object, DragonPath(object->position(), end), kSeconds).SetEase(Ease::InQuad);
    tween::Scale(object, 1.2f, 0.35f * kSeconds).SetDelay(0.25f * kSeconds).SetEase(Ease::InCirc);
    // Starts at 0.7 s, after the growth that runs from 0.25 to 0.6 s, so the two scale tweens do
    // not overlap.
    tween::Scale(object, slot ? 1.0f : 0.0f, 0.3f * kSeconds).SetDelay(0.7f * kSeconds);
    co_await Seconds(kSeconds);
    if (!dragon) co_return;

    if (slot) flight::Credit(slot, 1, M_AudioName::SpecialItemDrop_End);
    Destroy(object);
}

}  // namespace

void SpecialFlights::SpecialCollect(Ref<ItemManager> piece, float wait) {
    piece->waitFlying(true);
    StartRoutine(m_SpecialCollect(piece, wait));
}

void SpecialFlights::DragonCollect(Ref<ItemManager> dragon, float wait) {
    // A dragon already being collected is left alone; a second flight would report and credit it
    // again.
    if (!dragon->isCollecting) StartRoutine(m_DragonCollect(dragon, wait));
}

void SpecialFlights::GopherCollect() {
    // Without a goal slot only the task counter below goes up.
    if (const int slot = flight::SlotOf(Collections::GopherCandy)) TheLevel().goals.AddCollection(slot, 1);
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_GopherCandy);
}

}  // namespace quintaro
