/*
 * Carries out the queued strikes on single cells. Land tries the piece itself, the lock, the gum,
 * the blocker and last the fragile pieces, and each stage can end the strike. The `struck` list,
 * shared by the strikes of a clear, records the cells where one has counted, so later ones skip
 * them.
 */
#include "board/blockers/strike.h"

#include "board/blockers/blocker_hits.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/layer_hits.h"
#include "board/effects/board_access.h"
#include "board/effects/goal_flights.h"
#include "board/effects/special_flights.h"
#include "board/engine/piece_removal.h"

namespace quintaro {

namespace {

/// Eggs and puddings give way only to a strike on their own cell.
void HitDirectly(Ref<ItemManager> piece, Cell cell) {
    if (piece->ItemType == M_ItemType::Pudding) return TheEffects().flights.CollectPudding(cell);
    if (piece->ItemType != M_ItemType::BirdEgg) return;
    piece->BirdEggHatch();
    TheEffects().specialFlights.DragonCollect(piece, Random::Range(0.05f, 0.15f));
    TheBoard().jumpCollectors.HandleCreateAndCollectItemOrRemoveItem(*piece, 1);
    TheBoard().SetItemPoolNull(cell);
}

/// Bomb boxes and scorched pieces go at any strike, whatever their cell is.
void HitFragilePiece(Cell cell) {
    // Read afresh from the pool, because the steps before this in Land may have emptied the cell.
    const Ref<ItemManager> piece = TheBoard().ItemPool[cell];
    if (!piece) return;
    if (piece->ItemType == M_ItemType::BombBox) {
        piece->BombClearance();
        LevelSounds::PlayAudio(M_AudioName::Clean, "cleanindex", 0);
    } else if (piece->m_Color == M_ItemColor::Color_specail_Scoreched) {
        TheEffects().removal.removeItem(piece, cell);
        if (!piece->MarkRemoved) return;  // a lock took the hit
    } else {
        return;
    }
    TheBoard().SetItemPoolNull(cell);
}

}  // namespace

void Strikes::tryCleanBlock(Strike strike) {
    if (!OnBoard(strike.cell)) return;
    // The lambda owns the strike, and its shared pointer keeps the `struck` list alive until Land
    // runs.
    delayCallFrames(this, 0, [this, strike = std::move(strike)] { Land(strike); });
}

void Strikes::Land(const Strike& strike) {
    const Cell cell = strike.cell;
    const SquareManager& square = *TheBoard().FloorPool[cell];
    const bool isStruck = Contains(*strike.struck, cell);
    if (const Ref<ItemManager> piece = TheBoard().ItemPool[cell]; piece && strike.isSelf) {
        // Eggs and puddings are tried even on a cell already struck, as the test for that comes
        // later. On a locked cell the lock takes the hit instead, and the cell is marked so that a
        // second strike of this clear does not reach what lies under it.
        if (!square.IsInLock()) {
            HitDirectly(piece, cell);
        } else if (!isStruck) {
            owner().layerHits.tryCleanLock(cell);
            return strike.struck->push_back(cell);
        }
    }
    if (isStruck) return;
    if (square.SquareState == M_SquareState::TataGum) return HitGum(cell);
    // A strike that ends here does not mark the cell, so a later one of the same clear can still
    // count.
    if (square.SquareState_Top == M_SquareState::Lock1 || !HitBlocker(strike)) return;
    HitFragilePiece(cell);
    strike.struck->push_back(cell);
}

void Strikes::HitGum(Cell cell) {
    TataGums& gums = TheBoard().tataGums;
    const Ref<TataGum> head = gums.GetTataGumHead(cell);
    // The head is added to the list only when its own cell is hit. A strike on another cell of the
    // chain therefore changes nothing, and a head already listed is not hit again.
    if (gums.IsHeadCell(cell) && AddUnique(m_TataGumActivedList, head)) gums.CleanTargetPosTata(cell);
}

}  // namespace quintaro
