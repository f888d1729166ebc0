#pragma once

#include <optional>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MarchManager;

struct SwapRecord;

/// Lists the cells that special pieces strike, alone or swapped together.
class StrikeFinder : public Topic<MarchManager> {
public:
    using Topic::Topic;

    /// The firing of the piece on `cell`, or none when it does not go off: it is no special, or the last
    /// level of a lock holds it, which `isSquareAttack` ignores. Asking counts as a hit: the piece's symbol
    /// is collected, a bottle fills, and the entry and its cells join the finder's lists.
    std::optional<ExplosionEntry> checkMultyExplosion(Ref<ItemManager> piece, Cell cell, bool isSquareAttack = false);

    /// Whether a piece that did not fire goes to the removal. A blocker does not: it stays for its own hit rule.
    bool GoesToRemoval(const ItemManager& piece, Cell cell) const;

    /// Resolves a combination: lists its firing, or launches its flier. Answers the cells of the colour
    /// clear when a five-match piece takes part.
    CellList checkExchangeExplosion(const SwapRecord& swap);

private:
    bool IsHeldByLock(const ItemManager& piece, Cell cell) const;
    void StrikeAlone(ExplosionEntry& entry, Cell cell);
    void StrikeCombined(ExplosionEntry& entry, Cell cell);
    CellList CellsOfColour(std::optional<M_ItemColor> colour, bool topDown) const;
    void LaunchFlier(const SwapRecord& swap);
};

/// The cells of the board that a firing on `origin` covers, in the order in which it strikes them. A cell may come
/// twice. Empty for the codes of a five-match piece.
CellList BlastArea(ExplosionCode code, Cell origin);

/// What a special piece sets off by itself; `None` for any other kind.
ExplosionCode CodeOf(M_ItemType kind);

/// Whether a blocker with this cell code takes a blast on a cell that holds no piece.
constexpr bool IsStruckWithoutPiece(M_SquareState code) {
    using enum M_SquareState;
    return IsAnyOf(code, BossBlock, Macaroon, Big_Col_IceBear, Small_Row_IceBear, Small_Col_IceBear, TataGum,
                   CocoField);
}

}  // namespace quintaro
