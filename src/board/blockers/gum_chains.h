#pragma once

#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

struct LevelFile;
class M_GamePlay;
class TataGum;

/// Chains of gum that close the cells they lie on. Each hit on a chain's head costs it its last segment at the end of
/// the turn; a freed cell gets back the layers and the piece that the level gave it.
class TataGums : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);

    /// Whether gum lies on the cell.
    bool Covers(Cell cell) const { return ChainAt(cell) >= 0; }
    /// Keeps a pre-placed piece until its cell is free of gum.
    void HoldBack(const PreLoadItem& item) { TataPreItems.push_back(item); }

    /// The head of the chain that passes through the cell, or none. Where chains cross, one whose head lies there
    /// comes first.
    Ref<TataGum> GetTataGumHead(Cell cell) const;
    /// Whether that head lies on the cell itself.
    bool IsHeadCell(Cell cell) const;
    /// The cells of the remaining heads, in the level's order.
    std::vector<Cell> HeadCells() const;
    /// Marks that chain to lose one more segment.
    void CleanTargetPosTata(Cell cell);

    /// Starts eating the marked chains; true when there were any.
    bool RunEndOfTurn();

private:
    struct Chain {
        /// From the head to the tail; a segment leaves as soon as it starts being eaten.
        std::vector<Ref<TataGum>> segments;
        int marks = 0;
    };

    /// An index into `Level_TataGums`, or -1.
    int ChainAt(Cell cell) const;
    bool IsAnyMarked() const;
    Routine TryCleanTata();
    void EatTail(Chain& chain);
    void CleanTataGum(Cell cell);

    Template m_TataGum{"LevelRes/Board/TataGum"};
    std::vector<Chain> Level_TataGums;
    std::vector<PreLoadItem> TataPreItems;
};

}  // namespace quintaro
