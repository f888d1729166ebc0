#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MoveEffectManager;
enum class M_ItemColor;

/// Puts pieces on the board visibly, or changes them in place. Nothing here holds up the turn.
class PieceCreation : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Shows `piece` after `delay` seconds and bounces it into `cell`.
    void entrance(Ref<Object> piece, Cell cell, float delay, bool isPreItem);

    /// Raises the power of the piece on `cell` by 2 to 4.
    void Bless(Cell cell);
    /// Blesses up to `count` goal pieces, one after another. For the caller to start or await.
    Routine BlessItem(int count);
    void MagicGrassAddPower(Ref<ItemManager> piece);

    /// Clears the piece on `cell` and puts an ordinary one of `colour` in its place.
    void ChangeItem(Cell cell, M_ItemColor colour);
    /// Throws a new piece of `colour` from the world point `from` onto each of `cells`.
    void tryPC(const std::vector<Cell>& cells, M_ItemColor colour, Vec2 from);
};

}  // namespace quintaro
