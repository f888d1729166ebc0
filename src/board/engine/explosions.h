#pragma once

#include <vector>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Fires special pieces, and the specials that they strike in turn.
class Explosions : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Fires the entries, last first, passing over pieces that are gone or have fired before. Each
    /// form releases one count of `explosionCount`, which the caller has raised.
    void doMultyExplosion(std::vector<ExplosionEntry> entries);
    void doMultyExplosion(const ExplosionEntry& entry);
    /// Fires every entry that the match finder still lists.
    void doMultyExplosion();
    /// Fires the entry of a piece that is not on the grid; what stands on its cell is struck like the rest.
    void FireFrom(Ref<ItemManager> standIn, ExplosionEntry entry);

    /// The look and sound of the jump collector's blast.
    void JumpTL_PlayExplodeEffectAtPos(Cell cell);

    /// Lets a piece that a lock has saved fire again.
    void Rearm(Ref<ItemManager> piece);
    /// Whether a blast has yet to reach pieces that it took off the grid. The refill does not wait for them.
    bool IsSpreading() const { return doomedPieces_ > 0; }

private:
    struct Blast;

    void Fire(const ExplosionEntry& entry);
    void GoOff(const ExplosionEntry& entry, M_ItemColor colour, Ref<ItemManager> piece);
    void doMultyExplosionInList(Ref<ItemManager> fired, const ExplosionEntry& entry);
    void StrikeCell(Blast& blast, Cell cell);
    void TakeOffGrid(Blast& blast, Ref<ItemManager> piece, Cell cell);
    void doMultyExplosionInList_Part2(const Blast& blast);

    std::vector<Ref<ItemManager>> m_ExploedItems;
    int doomedPieces_ = 0;
};

}  // namespace quintaro
