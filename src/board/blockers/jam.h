#pragma once

#include <span>
#include <vector>

#include "board/engine/clear_types.h"
#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

class JamManager;
class M_GamePlay;
class SquareManager;

/// Jam is a floor that spreads to the cells a clear passes over, and never leaves. Plain jam is carried on by every
/// clear, coloured jam only by clears of its colour. The `Jam_On…` hooks are called when a clear is decided, before its
/// pieces are removed, and do nothing in a level without jam.
class Jam : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Gives a cell whose floor has become a jam code its view, and counts it for the goal. Harmless when repeated.
    void ShowJam(SquareManager& square);

    void Jam_OnAfterInitFloor();
    void Jam_OnRefreshPendingSpaceStateWithJam(Cell revealed);
    void Jam_OnOrderExplosion(std::span<const Cell> group);
    void Jam_OnMultyExplosion(const ExplosionEntry& entry);
    void Jam_OnFiveMarchShine(Cell five, M_ItemColor colour, std::span<const Cell> cleared);
    void Jam_OnColorBombStart(Cell bomb);
    /// Reads the armed booster, its target and its cells from the board.
    void Jam_OnLaunchTool();
    void Jam_OnRemoveItem(Cell cell);

    /// Whether jam of this code can be laid on the cell or lies there already.
    bool CanChange2JamOrIsSame(Cell cell, M_SquareState jam) const;
    /// Lays jam on those of the cells that can take it.
    void ChangeJamSquareImp(M_SquareState jam, std::span<const Cell> cells);

    bool IsSameJam(Cell cell, M_SquareState jam) const;
    /// Whether the cell got its jam in the latest laying.
    bool IsNewJam(Cell cell) const;

private:
    struct Spot {
        Ref<JamManager> m_jam;
        int m_create_version = 0;
        /// The jam to lay when the piece on the cell is removed; `Empty` for none.
        M_SquareState markForJam = M_SquareState::Empty;
        /// It has been counted for the goal.
        bool m_jam_collect = false;
    };

    M_SquareState FloorAt(Cell cell) const;
    bool CarriesOn(Cell source, M_ItemColor colour) const;
    std::vector<Cell> SearchJam(std::vector<Cell> seeds, std::span<const Cell> area, M_SquareState jam) const;
    std::vector<Cell> Reach(Cell start, ExplosionCode code, std::span<const Cell> area, M_SquareState jam) const;
    void Spread(Cell start, ExplosionCode code, std::span<const Cell> area);
    void Mark(M_SquareState jam, std::span<const Cell> cells);
    void Jam_Collect(Cell cell);
    void RefreshJamStatusAround(Cell cell);

    Template viewTemplate_{"LevelRes/Board/Jam"};
    bool m_hasJam = false;
    int m_jam_create_version = 1;
    Grid<Spot> spots_{kBoardSize, kBoardSize};
};

}  // namespace quintaro
