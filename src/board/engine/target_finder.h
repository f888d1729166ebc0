#pragma once

#include <optional>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class MarchManager;

/// Picks the cells that fliers, skills, blessings, hens and gifts act on. Every finder answers none
/// when it has no cell to offer. The `Find…` operations that draw from a list take their answer out of it.
class TargetFinder : public Topic<MarchManager> {
public:
    using Topic::Topic;

    /// The most useful cell for a flier, or with `isBless` a goal piece to bless.
    std::optional<Cell> FindSquareMarchTarget(bool isBless = false);
    /// An ordinary piece that is neither of a goal colour, nor of `colour`, nor in `taken`. In a gift-box
    /// level it lies more than two cells from `start`; with `isPC` it is free to move.
    std::optional<Cell> FindColorTarget(M_ItemColor colour, const CellList& taken, Cell start, bool isPC) const;
    /// A free ordinary piece for a hen, preferably not of a goal colour.
    std::optional<Cell> FindNormalTarget();

    void RefreshSkillBlocksItemList();
    /// A listed blocker; else an ordinary piece, of `colour` where there is one.
    std::optional<Cell> FindABlockItemWithColor(M_ItemColor colour);

    /// Lists the free ordinary pieces that are not of `colour`.
    void refreshNormalItemList(M_ItemColor colour);
    /// Lists those of `colour`; true when there are any.
    bool refreshNormalItemListWithColor(M_ItemColor colour);
    /// One draw from that list. With `FindPreItemPos` a draw beside the boss fails.
    std::optional<Cell> FindANormalItem(bool FindPreItemPos = false);
    /// One draw that fails when the cell's row or column holds two more pieces of `colour`.
    std::optional<Cell> FindANormalItemExceptMarch(M_ItemColor colour);
    bool hasMarchAt(Cell cell, M_ItemColor colour) const;
    bool isBossPos(Cell cell) const;

    void RefreshBlessTargetList();
    /// Leaves the last listed piece alone.
    std::optional<Cell> FindABlessTargetPos();

    /// The cells given to fliers and hens since the last swap.
    CellList UseredTarget;
    Cell m_BossCenter;

private:
    std::optional<Cell> GoalTarget() const;
    std::optional<Cell> RandomTarget(bool isBless);
    bool IsOpenToFlier(Cell cell) const;
    bool SuitsFlier(Cell cell, bool isBless) const;

    CellList m_SkillBlocksItemList;
    CellList m_NormalItemList;
    CellList m_BlessTargetList;
};

}  // namespace quintaro
