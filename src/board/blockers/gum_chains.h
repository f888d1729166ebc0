#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class TataGum;
struct LevelFile;

/// Chains of gum that close the cells they lie on. Each hit on a chain's head costs it its last segment at the end of
/// the turn; a freed cell gets back the layers and the piece that the level gave it.
class TataGums : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);

    /// Whether gum lies on the cell.
    bool Covers(Cell cell) const;
    /// Keeps a pre-placed piece until its cell is free of gum.
    void HoldBack(Cell cell, M_ItemType kind, M_ItemColor colour);

    /// The head of the first chain that passes through the cell, or none.
    Ref<TataGum> GetTataGumHead(Cell cell) const;
    /// Whether that head lies on the cell itself.
    bool IsHeadCell(Cell cell) const;
    /// The cells of the remaining heads, in the level's order.
    std::vector<Cell> HeadCells() const;
    /// Marks the first chain that passes through the cell to lose one more segment.
    void CleanTargetPosTata(Cell cell);

    /// Starts eating the marked chains; true when there were any.
    bool RunEndOfTurn();
};

}  // namespace quintaro
