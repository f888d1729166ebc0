#pragma once

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// The two pieces of a valid swap. They have changed places: `currentItem`, which the player took,
/// came from `from` and stands on `to`.
struct SwapRecord {
    Cell from;
    Cell to;
    Ref<ItemManager> currentItem;
    Ref<ItemManager> targetItem;
    M_ItemType m_typeCur = M_ItemType::Normal;
    M_ItemType m_typeTar = M_ItemType::Normal;
};

/// Judges a swap, moves its pieces and prepares the turn that follows.
class PieceSwap : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Tries to swap the piece on `from` with its neighbour on `to`. A valid swap starts a turn and
    /// answers true; the caller then sets `isUseStep` if it is to cost a move. A swap without a match
    /// bounces back, and one that a lock, a wall or an empty cell forbids does nothing. The first
    /// attempt of a level puts a life at stake.
    bool SwapItemByIndex(Cell from, Cell to);
    /// Whether `SwapItemByIndex` would accept this swap as the board stands.
    bool IsValid(Cell from, Cell to) const;
    /// Whether neither a wall nor a cream box keeps two neighbours from changing places.
    bool CheckTwoItemsCanSwap(Cell a, Cell b) const;

    /// The latest valid swap.
    SwapRecord last;

private:
    void StakeLifeOnce();
    bool MayTry(Cell from, Cell to) const;
    void Accept(ExplosionCode combination);
    void Bounce(Cell from, Cell to);
    void ResetGameState();

    bool isFirstSwap = true;
};

}  // namespace quintaro
