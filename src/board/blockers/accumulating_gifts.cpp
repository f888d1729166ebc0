/*
 * Places accumulating gifts and passes the cells of a clear on to the gifts on and beside them.
 * The check costs nothing until a gift has been placed, and does nothing during the harvest.
 */
#include "board/blockers/accumulating_gifts.h"

#include "board/blockers/accumulating_gift_view.h"
#include "board/engine/game_play.h"
#include "board/model/board_builder.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"

namespace quintaro {

void AccGifts::CreateAccSantaGiftAt(Cell cell, M_ItemType kind) {
    has_AccSantaGift = true;
    owner().builder.Place(kind == M_ItemType::AccSantaGift1 ? gift1_ : gift2_, cell);
}

void AccGifts::CheckAccSantaGiftClean(std::span<const CheckEntry> cleared) {
    if (!has_AccSantaGift || owner().isHarvest) return;
    // A gift changes once a frame, so the direct hits, coming first, win over the matches beside it.
    for (const CheckEntry& entry : cleared) AccSantaGift_ClearBlock(entry.cell, true);
    for (const CheckEntry& entry : cleared) {
        // Other kinds still hit a gift on their own cell, but do not count as a match beside one.
        if (entry.kind != M_ItemType::Normal) continue;
        for (Cell near : Neighbours(entry.cell)) AccSantaGift_ClearBlock(near, false);
    }
}

void AccGifts::AccSantaGift_ClearBlock(Cell cell, bool isSelf) {
    const Ref<ItemManager> piece = owner().CheckGetItem(cell);
    if (!piece || !IsAnyOf(piece->ItemType, M_ItemType::AccSantaGift1, M_ItemType::AccSantaGift2)) return;
    // A gift under Lock1 is not told of the hit, so its one change for this frame is not used up.
    if (owner().FloorPool[cell]->SquareState_Top != M_SquareState::Lock1)
        piece->Get<AccSantaGift>()->ClearBlock(isSelf);
}

}  // namespace quintaro
