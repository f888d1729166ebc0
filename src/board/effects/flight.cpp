/*
 * Carries pictures from the board to a goal slot and credits the goal when they land. Launch lists
 * the flier in `flyItems` and starts a routine that waits, flies it along a curved path, credits
 * the slot, pools it and takes it off the list. The path, timing, growth and layering helpers also
 * serve flights of whole pieces.
 */
#include "board/effects/flight.h"

#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/model/power_badge.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/goals.h"

namespace quintaro {

namespace flight {
namespace {

constexpr int kBadgeOrder = 400;
constexpr float kCopyLiftDelay = 0.35f;
constexpr float kTrailSeconds = 0.35f;

Routine Fly(Token token) {
    const Ref<Object> flier = token.flier;
    co_await Seconds(Random::Range(0.0f, token.jitter));
    // The flier can be gone after any wait, so it is checked each time before it is touched.
    if (!flier) co_return;

    // Duration and easing depend on the height from which the flier really leaves, so no cell has
    // to be passed in.
    const float row = RowAt(flier->position().y);
    const float seconds = Duration(row);
    const std::vector<Vec3> path = GoalPath(flier->position(), token.slot, token.dip);
    tween::MoveAlong(flier, path, seconds).SetEase(curves::CollectCurveOfRow(row));
    if (token.trail) tween::MoveAlong(token.trail, path, seconds).SetEase(curves::CollectCurveOfRow(row));
    // The growth is timed to 1.2 times the flight, so it is not yet finished at the landing.
    tween::Scale(flier, token.growth, 1.2f * seconds).SetEase(curves::Curve_CollectScale);
    Spin(flier, seconds);
    co_await Seconds(seconds);
    if (!flier) co_return;

    // The unit is credited before the flier leaves `flyItems`; the other way round, the board
    // could see no flight under way while the goal still lacks this unit.
    Credit(token.slot, 1, token.sound);
    PoolMaster::DespawnItem(flier);
    if (Unregister(flier) && token.delaysLoss) TheBoard().gameoverWaitTime = 0.25f * seconds;
    if (token.trail) {
        StopParticles(token.trail);
        PoolMaster::DespawnAfter(token.trail, kTrailSeconds);
    }
    if (token.onLanded) token.onLanded();
}

}  // namespace

int SlotOf(Collections kind) {
    return TheLevel().goals.SlotOf(kind);
}

// Slot 0 means no goal, so it is ruled out before the display is asked for a rate.
bool StillWanted(int slot) {
    return slot > 0 && UIHeadManager::Instance->goals.CollectRate(slot) < 1;
}

Vec3 SlotPosition(int slot) {
    return {Vec2(UIHeadManager::Instance->goals.Position(slot)), 0};
}

void Credit(int slot, int units, const char* sound) {
    TheLevel().goals.AddCollection(slot, units);
    LevelSounds::PlayAudio(sound);
}

float RowAt(float y) {
    return (y - WorldPosition(Cell{0, 0}).y) / UnitScale;
}

// Row 0 takes 1.2 seconds, a row halfway up 0.96, and a row equal to `kBoardSize` 0.72.
float Duration(float row) {
    return ((1 - row / kBoardSize) * 0.4f + 0.6f) * 1.2f;
}

float TakeOffJitter() {
    return Random::Range(0.0f, 0.1f);
}

// The higher the goal, the closer the low point stays to the start. A goal 4 units up gives a
// climb of 5 and a bend a sixth of the way across; a goal level with the start or below it gives 1
// and a bend halfway.
std::vector<Vec3> GoalPath(Vec3 start, int slot, float dip) {
    const Vec3 end = SlotPosition(slot);
    const float climb = std::max((end.y - start.y) / UnitScale, 0.0f) + 1;
    return {start, Vec3(Lerp(start.x, end.x, 1 / (climb + 1)), start.y - dip, 0), end};
}

void Spin(Ref<Object> flier, float seconds) {
    tween::PunchRotation(flier, Vec3(0, 0, RandomSide() * Random::Looks().Range(10.0f, 65.0f)), seconds, 1, 1);
}

int OrderAboveBoard() {
    return Random::Looks().Range(250, 350);
}

// The share applies to the growth beyond 1, so a flier never shrinks for a `full` above 1. With
// `full` 1.5, no crowding gives 1.5 and full crowding 1.15.
float Growth(float full) {
    constexpr size_t kFliersInFull = 12, kCrowdedFliers = 40;
    constexpr float kCrowdedShare = 0.3f;
    const float crowding = Crowding(TheBoard().flyItems.size(), kFliersInFull, kCrowdedFliers);
    return 1 + (full - 1) * Lerp(1.0f, kCrowdedShare, crowding);
}

void Register(Ref<Object> flier) {
    AddUnique(TheBoard().flyItems, flier);
}

bool Unregister(Ref<Object> flier) {
    return TheBoard().RemoveFlyItem(flier);
}

void LiftOff(Ref<ItemManager> piece, bool isNewCreate) {
    piece->waitFlying(true);
    piece->DropKill();
    piece->isCollecting = true;
    const Ref<Object> object = piece->object();
    // A copy is moved 20 in depth at once, but gets its higher layer only after `kCopyLiftDelay`.
    if (isNewCreate) object->SetDepth(object->localPosition().z - 20);
    delayCall(piece, isNewCreate ? kCopyLiftDelay : 0.0f, [piece] { piece->SetItemLayer(OrderAboveBoard()); });
    // 400 lies above the range from which OrderAboveBoard draws, so the badge is not hidden by its
    // own piece.
    if (const Ref<CornerManager> badge = CornerManager::Of(*piece)) badge->object()->SetOrder(kBadgeOrder);
}

Ref<Object> SpawnToken(PoolType kind, Vec2 position) {
    const Ref<Object> token = PoolMaster::SpawnItem(kind, Vec3(position, 0));
    token->SetOrder(OrderAboveBoard());
    return token;
}

// The flier is listed before the routine starts, so its wait before take-off counts as flying too.
// The routine runs on the effects component because the flier itself is pooled at the end.
void Launch(Token token) {
    Register(token.flier);
    TheEffects().StartRoutine(Fly(std::move(token)));
}

}  // namespace flight

}  // namespace quintaro
