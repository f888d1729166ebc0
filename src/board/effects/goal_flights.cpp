/*
 * Sends cleared pieces, or copies of them, to the goal that collects them. CollectItem starts a
 * routine that waits, lifts the piece above the board, flies it, credits its power and destroys
 * it. CreateAndCollectItem also feeds the jump collectors and charges the level skill, whether or
 * not a goal wants the piece. CollectPudding first lets a lock take the hit.
 */
#include "board/effects/goal_flights.h"

#include "board/blockers/flower_strings.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/flight.h"
#include "board/effects/piece_motions.h"
#include "level/rules/goals.h"
#include "level/skill/level_skill.h"

namespace quintaro {

namespace {

/// Bends halfway up, to one side or not at all.
std::vector<Vec3> PuddingPath(Vec3 start, int slot) {
    // The middle point lies at half the height between start and slot, shifted sideways by whole
    // units of `UnitScale`.
    const Vec3 end = flight::SlotPosition(slot);
    const float side = UnitScale * static_cast<float>(Random::Looks().Range(-1, 2));
    return {start, Vec3(start.x + side, Lerp(start.y, end.y, 0.5f), 0), end};
}

void ShowTakeOff(Ref<ItemManager> piece) {
    const Ref<Object> object = piece->object();
    PoolMaster::SpawnItem(PoolType::ItemCollectEffect, object->position());
    TheEffects().motions.ShineItem(object, 0.8f, 0.6f, curves::Curve_Shine_CollectItem);
    if (piece->ItemType == M_ItemType::Book) MultyExPlosionEffect::Play("BBT", object->position(), 90);
    // A flower must let go of its string before it flies off; its own clip and burst come on top
    // of the common effects.
    if (const Ref<FlowerStringItem> flower = piece->Get<FlowerStringItem>()) {
        flower->SplitConnection();
        piece->Get<StoneManager>()->SetFlowerCollectionAnim();
        PoolMaster::SpawnItem(PoolType::fx_bomb_huaduo, object->position());
    }
}

// The piece is marked as flying before the wait, so the mark also covers the time it still stands
// on the board. It may be destroyed during any of the waits, hence the check after each; a piece
// that is lost credits nothing.
Routine Fly(Ref<ItemManager> piece, Cell cell, float waitTime, int slot, bool isNewCreate) {
    piece->waitFlying(true);
    if (waitTime > 0) co_await Seconds(waitTime);
    if (!piece) co_return;
    const Ref<Object> object = piece->object();
    // Copies made for the flight are hidden until now, so that they do not show while they wait.
    object->SetActive(true);
    flight::LiftOff(piece, isNewCreate);
    co_await Seconds(flight::TakeOffJitter());
    if (!piece) co_return;

    ShowTakeOff(piece);
    // The row comes from the cell the piece was cleared on, not from its present position.
    const float row = static_cast<float>(cell.y);
    const float seconds = flight::Duration(row);
    if (piece->ItemType == M_ItemType::Pudding) {
        tween::MoveAlong(object, PuddingPath(object->position(), slot), seconds).SetEase(curves::Curve_Pudding_Move);
        tween::Scale(object, 2.0f, 1.2f * seconds).SetEase(curves::Curve_Pudding_Scale);
    } else {
        tween::MoveAlong(object, flight::GoalPath(object->position(), slot), seconds)
            .SetEase(curves::CollectCurveOfRow(row));
        tween::Scale(object, flight::Growth(1.5f), 1.2f * seconds).SetEase(curves::Curve_CollectScale);
    }
    flight::Spin(object, seconds);
    co_await Seconds(seconds);
    if (!piece) co_return;

    // The whole power of the piece is credited, so one piece of power 3 counts as 3. As with
    // tokens, the credit comes before the flier is taken off the list.
    flight::Credit(slot, piece->m_Power);
    flight::Unregister(object);
    Destroy(object);
}

}  // namespace

void GoalFlights::CollectItem(Ref<ItemManager> piece, Cell cell, float waitTime, int slot, bool isNewCreate) {
    if (!piece) return Log::Error("A goal flight from ({}, {}) has no piece", cell.x, cell.y);
    StartRoutine(Fly(piece, cell, waitTime, slot, isNewCreate));
}

void GoalFlights::CreateAndCollectItem(const Template& piece, Cell cell, int count, float waitTime, int morePower,
                                       bool isIcing) {
    if (TheBoard().isHarvest) return;
    LevelManager& level = TheLevel();
    const ItemManager& original = *piece.Get<ItemManager>();
    // The collectors are fed once with the full count, before it is known whether a goal wants the
    // colour.
    TheBoard().jumpCollectors.Feed(original.m_Color, count, WorldPosition(cell));

    // An iced piece counts towards the ice cream goal instead of its colour, while the collectors
    // and the skill still go by its own colour.
    const int slot = level.goals.checkCollectionColor(isIcing ? M_ItemColor::Color_IceCream : original.m_Color);
    for (int i = 0; i < count; ++i) {
        // Only the first copy carries the extra: with power 1, `count` 3 and `morePower` 2 the
        // copies have 3, 1 and 1. A negative extra counts as 0.
        const int power = original.m_Power + (i == 0 ? std::max(morePower, 0) : 0);
        if (Num(original.m_Color) == Num(level.skill.m_CollegeCollection)) level.skill.CollectBless(power);
        // This check stands after the skill charge, so the skill gains from each piece even when
        // no copy is flown.
        if (slot == 0) continue;
        const Ref<ItemManager> copy = Instantiate(piece, WorldPosition(cell), TheBoard().object())->Get<ItemManager>();
        copy->object()->SetActive(false);
        copy->m_Power = power;
        if (isIcing) copy->SetIcing(true);
        // Each copy waits a little differently, so that they spread out: a wait of 0.5 seconds
        // becomes 0.45 to 0.65.
        CollectItem(copy, cell, waitTime * Random::Range(0.9f, 1.3f), slot, true);
    }
}

void GoalFlights::CollectPudding(Cell cell) {
    const Ref<ItemManager> pudding = TheBoard().CheckGetItem(cell);
    if (!pudding) return;
    LevelSounds::PlayAudio(M_AudioName::Item_mushroom_collect);
    // A lock that takes the hit leaves the pudding where it is; the sound has already played by
    // then.
    if (owner().layerHits.tryCleanLock(cell)) return;

    const Ref<StoneManager> view = pudding->Get<StoneManager>();
    // A pudding that a goal wants flies off itself, without a copy; one that no goal wants is
    // broken on the spot.
    if (const int slot = TheLevel().goals.checkCollectionColor(pudding->m_Color)) {
        CollectItem(pudding, cell, 0, slot, false);
        view->PlayThenLoop("SJ", "SJ2");
    } else {
        view->ClearBlock();
    }
    // The cell is emptied at once and not at the landing. The flight keeps its own reference to
    // the pudding and no longer needs the board to find it.
    TheBoard().SetItemPoolNull(cell);
}

}  // namespace quintaro
