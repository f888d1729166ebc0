/*
 * Decides which removed pieces lower a colour counter, and makes a substitute piece for a merged
 * group unless a goal still wants that colour.
 */
#include "board/blockers/counted_pieces.h"

#include "board/effects/flight.h"
#include "board/model/board_builder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "engine/engine.h"

namespace quintaro {

bool CountsForCounter(const ItemManager& piece) {
    using enum M_ItemType;
    return !piece.isIcing && IsAnyOf(piece.ItemType, Normal, CrossMarch, FourMarch_Row, FourMarch_Column);
}

Ref<ItemManager> StandInForCounter(M_ItemColor colour, Cell centre) {
    // Null is a normal result: `CountGroup` then refreshes the counter's number without a flight.
    if (flight::StillWanted(flight::SlotOf(As<Collections>(colour)))) return nullptr;
    const Ref<ItemManager> piece = MakeColouredPiece(M_ItemType::Normal, colour);
    piece->object()->SetPosition(WorldPosition(centre));
    return piece;
}

}  // namespace quintaro
