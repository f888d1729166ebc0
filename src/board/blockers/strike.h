#pragma once

#include <memory>
#include <vector>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;
class TataGum;

/// The cells that have taken their strike, shared by all strikes of one clear.
using StruckCells = std::shared_ptr<std::vector<Cell>>;
inline StruckCells NewStruckCells() {
    return std::make_shared<std::vector<Cell>>();
}

/// A hit on one cell: its own when it was cleared or targeted, else from a cleared neighbour.
struct Strike {
    Cell cell;
    M_ItemColor colour{};
    StruckCells struck;
    Vec2 centre{};
    bool isSelf = true;
    SpecialDestroyMode mode = SpecialDestroyMode::None;
};

/// Decides what a strike does to the cell it lands on: the lock first, then the blocker.
class Strikes : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Queues `strike` for the next frame. Strikes run in the order they were queued, and only the
    /// first that counts on a cell has an effect. Cells off the board are ignored.
    void tryCleanBlock(Strike strike);

    /// Shared by all clears of one colour-bomb chain.
    StruckCells m_wholeCheckedPos = NewStruckCells();
    /// The entries of the latest clear.
    std::vector<CheckEntry> m_curPreCheckPoses;
    /// The heads of the gum chains that the latest clear has hit already.
    std::vector<Ref<TataGum>> m_TataGumActivedList;

private:
    void Land(const Strike& strike);
    void HitGum(Cell cell);
};

}  // namespace quintaro
