#pragma once

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ExtendBombManager;
class ItemManager;
class MoveEffectManager;
class PushRocketManager;

/// The one way by which a cleared piece leaves the board, and the hand-over of a clear's hits to the blockers.
class PieceRemoval : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Counts the piece, sends it to whatever collects it or lets it burst, and hits the floor of `cell`.
    /// A lock on the cell takes the hit instead, and the piece is booked there again; otherwise the caller
    /// empties the cell. A piece is removed once, however often it is passed here.
    /// `isMultyExplosion` scores it as the victim of a special piece.
    void removeItem(Ref<ItemManager> piece, Cell cell, bool isMultyExplosion = false, bool isCheckSquare = true);

    /// Queues, for the next frame, a hit on each listed cell and on the neighbours of each listed
    /// ordinary or special piece.
    void checkCleanBlock(const CheckList& cleared, const HitSource& source);
    /// Queues a hit on `cell` alone.
    void TryCleanOneBlock(Cell cell, M_ItemColor colour, Vec2 centre);

private:
    void SaveByLock(Ref<ItemManager> piece, Cell cell);
    void TakeOff(ItemManager& piece);
    void SendAway(Ref<ItemManager> piece, Cell cell, Ref<ExtendBombManager> area, Ref<PushRocketManager> rocket);
    /// The goal slot, from 1, that still wants the piece; 0 for none.
    int SlotWanting(const ItemManager& piece) const;
    void Burst(Ref<ItemManager> piece);
};

/// Counts a cleared piece for the player's tasks. Only ordinary pieces count.
void Task_NormalItem(const ItemManager& piece);

/// The seconds that a hit takes to travel from the centre of its clear to `cell`.
float GetDelayTime(Cell cell, Vec2 centre);

}  // namespace quintaro
