#pragma once

#include <vector>

#include "board/engine/matches.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class MoveSearch;
class StrikeFinder;
class TargetFinder;

/// Decides what is cleared. It holds the result of the latest check, which the clearing works
/// through and adds to as specials strike further cells.
class MarchManager : public Component {
public:
    static inline Ref<MarchManager> Instance;

    MarchManager();
    void Awake() override;

    /// Finds what the board's state calls for: the two pieces of a combination, the cells of a booster or
    /// a jump collector, or else the matches and, in the bonus phase, every special. True when there is any.
    bool checkMatch();
    /// Whether the board holds a match as it stands. Changes nothing.
    bool HasMatch() const;
    /// Notes a valid swap for the next check. `isCombination`: its two pieces act together.
    void OnSwap(Cell from, Cell to, bool isCombination);

    /// The board as the match rules see it.
    FaceGrid Faces() const;
    /// What the latest check makes on `cell`; `Normal` when it is no creation cell.
    M_ItemType CreationAt(Cell cell) const;
    /// Whether the cell is matched or struck already.
    bool IsTaken(Cell cell) const;
    M_GamePlay& board() const;

    /// Every cell that is matched or struck.
    CellList m_wholeMarch;
    /// The creation cells whose special is still to be made.
    CellList m_ItemPoint_All;
    std::vector<OrderGroup> m_AllOrderExplosionPairs;
    /// The firings asked for since a blast last worked through its cells, and the cells they strike.
    std::vector<ExplosionEntry> m_MultyExplosionList;
    CellList m_MultyExplosionMarch;
    /// The swap being checked is a combination; the clearing resets it.
    bool isExchangeMarch = false;
    /// Rises with every check.
    int _check_version = 0;

    StrikeFinder& strikes;
    MoveSearch& moves;
    TargetFinder& targets;

private:
    void TakeAsOnePair(const CellList& cells);
    void TakeMatches();
    /// Adds a group with a pair of its own for each piece of a wanted kind, and answers their number.
    int TakeOneByOne(bool (*wanted)(M_ItemType));

    CellList m_SortExchange;
    std::vector<Creation> creations_;
};

}  // namespace quintaro
