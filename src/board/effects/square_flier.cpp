/*
 * Finds a target cell for a flier, moves it there along a bent path and lets it hit what stands on
 * the cell. Launch picks the target and starts the flight, Fly steers it, and Arrive reads the
 * board anew and strikes, hits the boss or calls Launch again. A flier can be gone after a wait,
 * so the routines test it before they use it further.
 */
#include "board/effects/square_flier.h"

#include "board/blockers/layer_hits.h"
#include "board/effects/board_access.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/goal_flights.h"
#include "board/effects/settling.h"
#include "board/engine/explosions.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/strike_finder.h"
#include "board/engine/target_finder.h"
#include "core/tuning/vals.h"
#include "level/rules/drop_rates.h"

namespace quintaro {

namespace {

constexpr float kFlightSeconds = 2;
constexpr float kFadeSeconds = 0.1f;
constexpr float kBossHurtSeconds = 0.51f;
constexpr int kFlierOrder = 101;

/// What a carried blast makes of its target, and which of the flier's pictures shows it.
struct Cargo {
    M_ItemType kind;
    size_t picture;
};

// None would fall through to the row piece, so callers test for it first. The picture is an index
// into the colour's sprite list, which needs at least three entries for a cross.
Cargo CargoOf(CarriedBlast blast) {
    if (blast == CarriedBlast::Cross) return {M_ItemType::CrossMarch, 2};
    return blast == CarriedBlast::Column ? Cargo{M_ItemType::FourMarch_Column, 1} : Cargo{M_ItemType::FourMarch_Row, 0};
}

// Returns four points, which make the three legs that Fly turns along. On each axis the bend lies
// 0.4 to 2 UnitScale from the start, on the end's side; the third point adds a fifth of the whole
// way. From x = 0 to x = 10 with a lead of 1, the x values are 0, 1, 3 and 10.
std::vector<Vec3> FlightPath(Vec3 start, Vec3 end) {
    const auto lead = [](float from, float to) {
        return (to < from ? -2 : 2) * UnitScale * Random::Looks().Range(0.2f, 1.0f);
    };
    const Vec3 bend = start + Vec3(lead(start.x, end.x), lead(start.y, end.y), 0);
    return {start, bend, bend + 0.2f * (end - start), end};
}

void StrikeBlocker(const ItemManager& blocker, Cell cell) {
    TheEffects().removal.checkCleanBlock({{cell, blocker.ItemType, M_ItemColor::Color_Null}}, {.centre = ToVec2(cell)});
}

/// Fires `kind` from `cell`; what stands there is struck like anything else in the blast.
void FireFromStandIn(Cell cell, M_ItemType kind) {
    M_GamePlay& board = TheBoard();
    const Ref<Object> object = Instantiate(TheLevel().rates.CertainItem(TheLevel().rates.RandomItemColor()),
                                           WorldPosition(cell), board.object());
    object->SetActive(false);
    const Ref<ItemManager> standIn = object->Get<ItemManager>();
    standIn->ItemType = kind;
    standIn->cell = cell;
    if (const auto entry = board.finder().strikes.checkMultyExplosion(standIn, cell, true)) {
        board.RaiseExplosionCount();
        board.explosions.FireFrom(standIn, *entry);
    }
    Destroy(object);
}

void Fire(Ref<ItemManager> piece, Cell cell) {
    M_GamePlay& board = TheBoard();
    const auto entry = board.finder().strikes.checkMultyExplosion(piece, cell);
    if (!entry) return;
    board.RaiseExplosionCount();
    board.explosions.doMultyExplosion(*entry);
}

void Strike(Ref<ItemManager> piece, Cell cell, CarriedBlast blast) {
    M_GamePlay& board = TheBoard();
    const bool isBlocker = piece->ItemType >= M_ItemType::Specail;
    if (blast != CarriedBlast::None) {
        if (isBlocker || board.FloorPool[cell]->IsInLock()) return FireFromStandIn(cell, CargoOf(blast).kind);
        piece->ItemType = CargoOf(blast).kind;
        return Fire(piece, cell);
    }
    // A lock takes the whole hit, so the piece in it is left alone.
    if (TheEffects().layerHits.tryCleanLock(cell)) return;
    if (isBlocker) return StrikeBlocker(*piece, cell);
    if (piece->ItemType != M_ItemType::Normal) return Fire(piece, cell);
    TheEffects().removal.removeItem(piece, cell);
    board.SetItemPoolNull(cell);
}

/// The flier bursts on its target and counts as a piece of its colour.
Routine Vanish(Ref<ItemManager> flier, Cell cell) {
    const Ref<Object> object = flier->object();
    MultyExPlosionEffect::Play("BF", object->position(), 90);
    tween::Scale(object, 0.2f, kFadeSeconds);
    tween::FadeGroup(object, 0.2f, kFadeSeconds).SetEase(Ease::Linear);
    co_await Seconds(kFadeSeconds);
    if (!flier) co_return;
    // The item index is one below the colour's number, so number 3 asks for item 2; a power of 3
    // likewise passes 2 as the extra power.
    TheEffects().flights.CreateAndCollectItem(TheLevel().rates.CertainItem(Num(flier->m_Color) - 1), cell, 1, 0,
                                              flier->m_Power - 1, flier->isIcing);
    Destroy(object);
}

/// Sends the flier to a new target, or destroys it when there is none.
bool Launch(Ref<ItemManager> flier, CarriedBlast blast) {
    const std::optional<Cell> target = TheBoard().finder().targets.FindSquareMarchTarget();
    if (!target) {
        Destroy(flier->object());
        return false;
    }
    // Balances the release with which squareMarchEffect begins.
    TheBoard().RaiseExplosionCount();
    TheEffects().flier.squareMarchEffect(flier, *target, blast);
    return true;
}

Routine Arrive(Ref<ItemManager> flier, Cell target, CarriedBlast blast) {
    M_GamePlay& board = TheBoard();
    const Ref<ItemManager> piece = board.ItemPool[target];
    // Comes before the piece test, which would send the flier off again if the boss's cell held no
    // piece.
    if (TheLevel().isModBoss && target == board.finder().targets.m_BossCenter) {
        if (blast == CarriedBlast::None) {
            LevelSounds::PlayAudio(M_AudioName::Boss_Hurt);
        } else {
            FireFromStandIn(target, CargoOf(blast).kind);
        }
        co_await Vanish(flier, target);
        co_await Seconds(kBossHurtSeconds);
    } else if (!piece || piece->MarkRemoved || piece->ItemType == M_ItemType::Specail) {
        Launch(flier, blast);
    } else {
        Strike(piece, target, blast);
        co_await Vanish(flier, target);
    }
    // Other effects may still be running after this flier is done; the turn moves on only from a
    // quiet board.
    if (!IsBoardQuiet()) co_return;
    board.isCheckedPlaying = false;
    board.Change2WaitToCreateNew();
}

Routine Fly(Ref<ItemManager> flier, Cell target, CarriedBlast blast) {
    const Ref<Object> object = flier->object();
    const std::vector<Vec3> path = FlightPath(object->position(), WorldPosition(target));
    tween::MoveAlong(object, path, kFlightSeconds).SetEase(Ease::InSine);
    for (size_t leg = 0; leg < 3; ++leg) {
        // Each leg gets a third of the 2 seconds, whatever its length. A leg whose angle is 90
        // needs no rotation.
        tween::Rotate(object, AngleOf(path[leg + 1] - path[leg]) - 90, kFlightSeconds / 3);
        co_await Seconds(kFlightSeconds / 3);
        if (!flier) co_return;
    }
    co_await NextFrame();
    if (flier) co_await Arrive(flier, target, blast);
}

}  // namespace

void SquareFlier::StartASquareMarch(Ref<ItemManager> flier, Cell cell) {
    if (!Launch(flier, CarriedBlast::None)) return;
    owner().layerHits.tryCleanLock(cell);
    TheBoard().SetItemPoolNull(cell);
}

void SquareFlier::squareMarchEffect(Ref<ItemManager> flier, Cell target, CarriedBlast blast) {
    // Released before the null test, so a flier that is already gone can't leave the count raised.
    TheBoard().ReleaseExplosionCount();
    if (!flier) return;
    flier->waitFlying(true);
    flier->DropKill();
    flier->SetItemLayer(kFlierOrder);
    if (blast != CarriedBlast::None && flier->m_batSprChange) {
        flier->m_spriteRenderer->picture =
            Vals::Inst().getBatSprCfg(flier->m_Color)._sprList.at(CargoOf(blast).picture);
    }
    StartRoutine(Fly(flier, target, blast));
}

}  // namespace quintaro
