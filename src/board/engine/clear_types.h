#pragma once

#include <algorithm>
#include <bitset>
#include <vector>

#include "core/levels/board_codes.h"
#include "core/levels/board_shape.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

/// The small records that a clear passes between the match finder, the board and the blockers.

namespace quintaro {

using CellList = std::vector<Cell>;

inline bool Holds(const CellList& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

inline void AddOnce(CellList& cells, Cell cell) {
    if (!Holds(cells, cell)) cells.push_back(cell);
}

/// A set of cells of the board. A cell outside the board is never in it.
class CellSet {
public:
    bool Has(Cell cell) const { return OnBoard(cell) && bits_[Index(cell)]; }
    /// False when the cell was in the set already.
    bool Add(Cell cell) {
        if (bits_.test(Index(cell))) return false;
        bits_[Index(cell)] = true;
        return true;
    }
    void Add(const CellList& cells) {
        for (Cell cell : cells) Add(cell);
    }

private:
    static size_t Index(Cell cell) { return static_cast<size_t>(cell.x + kBoardSize * cell.y); }

    std::bitset<kCellCount> bits_;
};

/// An ordinary or a special piece, as opposed to a blocker or a collectable.
constexpr bool IsCandy(M_ItemType kind) {
    return kind <= M_ItemType::SquareMarch;
}

constexpr bool IsLinePiece(M_ItemType kind) {
    return kind == M_ItemType::FourMarch_Row || kind == M_ItemType::FourMarch_Column;
}

/// How long after a clear its points appear.
inline constexpr float kScoreSeconds = 0.2f;

/// Where a clearing comes from.
enum class SpecialDestroyMode { None, FromTool, FromJumpTL };

/// What goes off: one special piece, or two swapped together.
enum class ExplosionCode {
    None = -1,  ///< a clear that no special piece caused
    Five = 0,
    Cross = 1,
    Column = 2,
    Row = 3,
    Flier = 4,
    FiveFive = 1000,
    FiveCross = 1001,
    FiveLine = 1002,
    FiveFlier = 1003,
    CrossCross = 1011,
    CrossLine = 1012,
    CrossFlier = 1013,
    LineLine = 1022,
    LineFlier = 1023,
    FlierFlier = 1033,
    FiveNormal = 1050,
};

/// One firing: where, what, and the cells it strikes in the order struck.
struct ExplosionEntry {
    Cell cell;
    ExplosionCode code = ExplosionCode::None;
    CellList struck;
};

/// What stood on a cleared or struck cell. For a cell without a piece, `kind` carries the number of
/// the cell code that takes the hit and `colour` is `Color_Null`.
struct CheckEntry {
    Cell cell;
    M_ItemType kind = M_ItemType::Normal;
    M_ItemColor colour = M_ItemColor::Color_Null;
};

/// The cells of one clear, as handed to the blockers' hit rules.
using CheckList = std::vector<CheckEntry>;

/// The clear that a `CheckList` comes from.
struct HitSource {
    /// In cells; it may lie between them.
    Vec2 centre{};
    /// All lists of one colour-bomb blast strike each blocker once between them.
    bool isColorBomb = false;
    /// Each hit is centred on its own cell.
    bool isFiveMarch = false;
    ExplosionCode code = ExplosionCode::None;
    SpecialDestroyMode mode = SpecialDestroyMode::None;
};

}  // namespace quintaro
