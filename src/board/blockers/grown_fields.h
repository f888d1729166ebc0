#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;
struct LevelFile;

/// A struck yellow flower grows, at the end of the turn, a coconut field of up to three by three cells that hides
/// the pieces under it until one of its flowers has lost every petal.
class GrownFields : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);

    /// Whether the flower has been struck already in this turn.
    bool IsStruck(Ref<ItemManager> flower) const;
    /// Notes a struck flower; `slot` is the goal slot that collects it, or 0.
    void SetCocoFieldItem(Ref<ItemManager> flower, Cell cell, int slot);
    /// Forgets the struck flowers, when input is accepted again.
    void ClearYellowFlowerList();

    /// Grows the fields of the flowers struck in this turn. Never ends the pass.
    bool RunEndOfTurn();
};

}  // namespace quintaro
