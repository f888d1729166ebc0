/*
 * Applies one hit to the layers of a cell. `tryCleanLock` takes the hit on the lock and notes the
 * cell; `checkSquare` then skips noted cells, so the floor below is spared. For one clear the lock
 * must therefore be tried before the floor. The break helpers lower the floor state and play the
 * matching effect and sound.
 */
#include "board/blockers/layer_hits.h"

#include "board/blockers/bones.h"
#include "board/blockers/gold_keys.h"
#include "board/effects/blocker_flights.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_kinds.h"
#include "board/effects/flight.h"

namespace quintaro {

namespace {

using enum M_SquareState;

void PlayCrack(int sound) {
    LevelSounds::PlayAudio(M_AudioName::Clean, "cleanindex", static_cast<float>(sound));
}

void BreakIce(SquareManager& square) {
    const M_SquareState ice = square.SquareState_Down;
    const bool isLast = ice == Frozen1;
    PlayBreakEffect(PoolType::IceBreak, isLast ? "siwang_bing1" : "siwang_bing2", WorldPosition(square.cell), 1.5f);
    // `Frozen1` melts to `Normal`, `Frozen4` is set to `Frozen3` by name, and the levels between
    // go down by one enum step.
    square.setState_Bottom(isLast ? Normal : ice == Frozen4 ? Frozen3 : Plus(ice, -1));
    PlayCrack(2);
    // Tried only after the floor has been updated, so the key check meets the cell without its
    // ice.
    if (isLast) TheBoard().goldKeys.tryCollectGoldKeys();
}

void BreakCookie(SquareManager& square) {
    const bool isLast = square.SquareState_Down == Cookie1;
    square.setState_Bottom(isLast ? Normal : Cookie1);
    PlayCrack(1);
    if (isLast) TheBoard().goldKeys.tryCollectGoldKeys();
    // With a goal for cookies the flight replaces the break effect of the last level; `Cookie2`
    // turning into `Cookie1` shows the effect either way.
    if (isLast && flight::SlotOf(Collections::Cookie)) return TheEffects().blockerFlights.CookieCollect(square.cell);
    PlayBreakEffect(PoolType::CookieBreak, isLast ? "bingan_tuichang" : "bingan2_tuichang", WorldPosition(square.cell));
}

void BreakGlass(SquareManager& square) {
    const bool isLast = square.SquareState_Down == BoneCookie1;
    LevelSounds::PlayAudio(M_AudioName::Glass_Break);
    PoolMaster::SpawnItem(isLast ? PoolType::FX_bomb_bolibai : PoolType::FX_bomb_bolicai, WorldPosition(square.cell));
    // The last glass level ends in its own collected state, not in `Normal`, and this is set
    // before the bones are told.
    square.setState_Bottom(isLast ? BoneCookie_CollectedState : BoneCookie1);
    if (isLast) TheBoard().bones.OnCookieEaten(square.cell);
}

}  // namespace

void LayerHits::checkSquare(Cell cell) {
    const Ref<SquareManager> square = TheBoard().CheckGetSquare(cell);
    if (!square || Contains(m_CleanedLocks, cell)) return;
    // Read once before anything breaks, so the three tests judge the same state and not one that a
    // break has just changed.
    const M_SquareState floor = square->SquareState_Down;
    if (IsIce(floor)) BreakIce(*square);
    if (IsAnyOf(floor, Cookie1, Cookie2)) BreakCookie(*square);
    if (IsAnyOf(floor, BoneCookie1, BoneCookie2)) BreakGlass(*square);
}

bool LayerHits::tryCleanLock(Cell cell) {
    const Ref<SquareManager> square = TheBoard().CheckGetSquare(cell);
    if (!square || !square->IsInLock()) return false;
    PlayCrack(3);
    square->cleanLock();
    // Nothing here empties the list; a cell left in it from an earlier clear would keep its floor
    // shielded.
    AddUnique(m_CleanedLocks, cell);
    if (const Ref<ItemManager> piece = TheBoard().ItemPool[cell]) piece->StopFiveMarchDance();
    return true;
}

}  // namespace quintaro
