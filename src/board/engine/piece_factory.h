#pragma once

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Makes the pieces that enter the board during play. New pieces are children of the board, but
/// are neither placed nor booked unless the operation says so.
class PieceFactory : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// What the level's chances bring next into column `x`. Only `fromTop` pieces may carry an event's symbol.
    Ref<ItemManager> DrawNewPiece(int x, bool fromTop);
    /// An ordinary or special piece, or a doughnut; absent for any other kind.
    Ref<ItemManager> CreateItemImp(M_ItemType kind, M_ItemColor colour);
    /// The product `id`: a blocker's cell code, or 1000 + 10 * kind + colour (0 for any). Absent for an unknown id.
    Ref<ItemManager> ItemMachineCreateItem(int id);
    /// Puts one of the level's derive products on the cell of a box that has burst.
    void DeriveARandomItem(Cell cell);

    /// Stands `piece` on `cell` and books it there, whatever the cell held.
    void Place(Ref<ItemManager> piece, Cell cell);

private:
    Ref<ItemManager> Copy(const Template& original);
    bool DrawsCollectable() const;
    bool DrawsBombBox() const;
    int DrawCollectableSlot() const;
    Ref<ItemManager> MakeCollectable(Collections kind, int slot);
    Ref<ItemManager> MakeBombBox(bool isNew);
    Ref<ItemManager> MakeBlocker(M_SquareState code);
    /// The drop-rate index for the bonus phase: `index`, or the next one that makes no line on `cell`.
    int checkDropItem(Cell cell, int index) const;
    bool CheckIsDropItemMarch(Cell cell, M_ItemColor colour) const;
};

}  // namespace quintaro
