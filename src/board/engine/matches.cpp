/*
 * Turns a grid of faces into matches: the cells to clear, the specials to leave behind, and the
 * groups to score. Runs are scanned along rows and columns first, then claimed shape by shape, and
 * flooded into connected groups of one colour. Three cell sets carry the state: matched cells
 * belong to some run, claimed cells have gone into a shape, grouped cells already have a group.
 * The order of the steps matters, because a claimed cell cannot be claimed again. The combination
 * code of two swapped kinds is worked out apart from this.
 */
#include "board/engine/matches.h"

#include <optional>

#include "board/model/geometry.h"

namespace quintaro {

namespace {

using enum M_ItemType;

constexpr size_t kThree = 3;
constexpr size_t kFour = 4;
constexpr size_t kFive = 5;
constexpr std::array kFloodOrder{Forward::Right, Forward::Left, Forward::Up, Forward::Down};

bool Continues(const PieceFace& before, const PieceFace& face) {
    return before.present && face.present && face.colour == before.colour && IsRunColour(face.colour) &&
           !IsAnyOf(face.kind, Stone, Jelly, IceBlock);
}

/// Calls `found` with each run of the rows, or of the columns, listed from its high end.
template <class Found>
void ScanRuns(const FaceGrid& board, bool rows, Found found) {
    for (int line = 0; line < kBoardSize; ++line) {
        const auto at = [&](int i) { return rows ? Cell{i, line} : Cell{line, i}; };
        int start = 0;
        // Goes one step past the last cell, so that a run touching the edge is closed too. Cells 2
        // to 4 of a line close at end 5 and are listed 4, 3, 2.
        for (int end = 1; end <= kBoardSize; ++end) {
            if (end < kBoardSize && Continues(board[at(end - 1)], board[at(end)])) continue;
            if (end - start >= static_cast<int>(kThree)) {
                CellList run;
                for (int i = end - 1; i >= start; --i) run.push_back(at(i));
                found(std::move(run));
            }
            start = end;
        }
    }
}

/// One search of a board. Longer shapes claim their cells first: fives, then crosses, then fours.
class MatchSearch {
public:
    MatchSearch(const FaceGrid& board, const CellList& swapCells) : board_(board), swapCells_(swapCells) {}

    Matches Run(bool gatherDragons) {
        ScanRuns(board_, true, [&](CellList run) { Keep(std::move(run), inRows_); });
        ScanRuns(board_, false, [&](CellList run) { Keep(std::move(run), inColumns_); });

        // Stretches of a broken five are filed again as threes or fours, never as fives, so this
        // list does not grow while it is walked.
        for (const CellList& run : fives_) ClaimFives(run);
        for (const CellList& run : fives_) Group(run.front());
        for (Cell cell : inRows_) TryCross(cell);
        for (const CellList& run : fours_) ClaimFour(run);
        for (const CellList& run : fours_) Group(run.front());
        for (const CellList& run : threes_) {
            // Group answers false when an earlier run or cross has taken the cells along, so
            // dragons gather only in groups made of threes.
            if (Group(run.front()) && gatherDragons) GatherDragons(groups_.back());
        }

        for (const CellList& group : groups_) result_.groups.push_back(SplitIntoPairs(group));
        // The result is a member, so it is moved out explicitly; a search object serves one run.
        return std::move(result_);
    }

private:
    void Keep(CellList run, CellList& cellsOfDirection) {
        for (Cell cell : run) {
            cellsOfDirection.push_back(cell);
            // Add answers true for a new cell only, so a crossing goes into the result once though
            // it stands in both direction lists.
            if (matched_.Add(cell)) result_.cells.push_back(cell);
        }
        RunsOfLength(run.size()).push_back(std::move(run));
    }

    std::vector<CellList>& RunsOfLength(size_t length) {
        return length >= kFive ? fives_ : length == kFour ? fours_ : threes_;
    }

    bool CanCarrySpecial(Cell cell) const { return IsCandy(board_[cell].kind) || board_[cell].kind == Dragon; }

    std::optional<Cell> FirstCarrier(const CellList& cells, bool onlySwapped = false) const {
        for (Cell cell : cells) {
            if (CanCarrySpecial(cell) && (!onlySwapped || Holds(swapCells_, cell))) return cell;
        }
        return {};
    }

    static CellList Reversed(const CellList& cells) { return {cells.rbegin(), cells.rend()}; }

    void Claim(const CellList& cells, const CellList& shape, std::optional<Cell> creation, M_ItemType kind) {
        claimed_.Add(cells);
        shapes_.push_back(shape);
        if (creation) result_.creations.push_back({*creation, kind});
    }

    /// A five that an earlier one crosses falls apart into stretches, each judged by its own length.
    void ClaimFives(const CellList& run) {
        CellList stretch;
        // The extra turn at the end closes the last stretch. A run of seven that is crossed at its
        // fourth cell leaves two stretches of three, and both go on as threes.
        for (size_t i = 0; i <= run.size(); ++i) {
            if (i < run.size() && !claimed_.Has(run[i])) {
                stretch.push_back(run[i]);
                continue;
            }
            if (stretch.size() >= kFive) {
                Claim(stretch, run, CreationCellOfFive(stretch), FiveMarch);
            } else if (stretch.size() >= kThree) {
                RunsOfLength(stretch.size()).push_back(Reversed(stretch));
            }
            stretch.clear();
        }
    }

    std::optional<Cell> CreationCellOfFive(const CellList& stretch) const {
        if (const auto swapped = FirstCarrier(stretch, true)) return swapped;
        // For five cells this is index 2, for six also 2, for seven 3.
        const Cell middle = stretch[(stretch.size() - 1) / 2];
        return CanCarrySpecial(middle) ? middle : FirstCarrier(Reversed(stretch));
    }

    void TryCross(Cell crossing) {
        if (claimed_.Has(crossing) || !Holds(inColumns_, crossing)) return;
        CellList cross{crossing};
        // Adds the cells on both sides and answers the line's length with the crossing itself: one
        // cell to the left and one to the right give 3.
        const auto extent = [&](Forward one, Forward other) {
            const size_t before = cross.size();
            for (Forward way : {one, other}) {
                for (Cell cell = Towards(crossing, way); Joins(crossing, cell) && !claimed_.Has(cell);
                     cell = Towards(cell, way)) {
                    cross.push_back(cell);
                }
            }
            return 1 + cross.size() - before;
        };
        if (extent(Forward::Up, Forward::Down) < kThree || extent(Forward::Left, Forward::Right) < kThree) return;
        // The crossing stands first in the list, so the special lands there whenever that cell can
        // carry it.
        Claim(cross, cross, FirstCarrier(cross), CrossMarch);
        Group(crossing);
    }

    void ClaimFour(const CellList& run) {
        // One claimed cell is enough to cost the four its special; its cells still clear with
        // their group.
        if (std::ranges::any_of(run, [&](Cell cell) { return claimed_.Has(cell); })) return;
        std::optional<Cell> creation = FirstCarrier(Reversed(run), true);
        if (!creation) creation = CanCarrySpecial(run[1]) ? run[1] : FirstCarrier(run);
        // A line piece strikes across the four that made it.
        Claim(run, run, creation, run[0].x != run[1].x ? FourMarch_Column : FourMarch_Row);
    }

    // The set is asked first, so the grid is not read at a step past the board's edge.
    bool Joins(Cell from, Cell cell) const { return matched_.Has(cell) && board_[cell].colour == board_[from].colour; }

    /// Appends to `cells`, depth first, the matched cells of one colour that are connected to `from` and not `taken`.
    void Flood(Cell from, CellList& cells, CellSet& taken) const {
        for (Forward way : kFloodOrder) {
            const Cell next = Towards(from, way);
            if (!Joins(from, next) || !taken.Add(next)) continue;
            cells.push_back(next);
            Flood(next, cells, taken);
        }
    }

    /// False when the cell belongs to a group already.
    bool Group(Cell first) {
        if (!grouped_.Add(first)) return false;
        groups_.push_back({first});
        Flood(first, groups_.back(), grouped_);
        return true;
    }

    void GatherDragons(const CellList& group) {
        Vec2 sum{0, 0};
        float dragons = 0;
        for (Cell cell : group) {
            if (board_[cell].kind != Dragon) break;
            if (Holds(swapCells_, cell)) return result_.creations.push_back({cell, Dragon});
            sum += ToVec2(cell);
            ++dragons;
        }
        if (dragons == 0) return;
        // Dragons at x 2, 3 and 4 with y 1 sum to (9, 3) and gather at (3, 1). Where the mean lies
        // outside the group, its first cell is used.
        const Cell mean = NearestCell(sum / dragons);
        result_.creations.push_back({Holds(group, mean) ? mean : group.front(), Dragon});
    }

    /// A group that makes several specials is shared out among the shapes that make them.
    OrderGroup SplitIntoPairs(const CellList& group) const {
        OrderGroup pairs;
        for (Cell cell : group) {
            if (std::ranges::find(result_.creations, cell, &Creation::cell) == result_.creations.end()) continue;
            const auto shape = std::ranges::find_if(shapes_, [&](const CellList& cells) { return Holds(cells, cell); });
            if (shape != shapes_.end() && std::ranges::find(pairs, *shape) == pairs.end()) pairs.push_back(*shape);
        }
        if (pairs.size() < 2) return {group};

        // All shapes are marked before any flood, so no pair can swallow the cells of another.
        // What is left goes to the earliest pair that reaches it.
        CellSet taken;
        for (const CellList& pair : pairs) taken.Add(pair);
        for (CellList& pair : pairs) {
            // The pair grows as it is flooded, so it is walked by index; the cells just added have
            // nothing left to give.
            for (size_t i = 0; i < pair.size(); ++i) Flood(pair[i], pair, taken);
        }
        return pairs;
    }

    const FaceGrid& board_;
    const CellList& swapCells_;
    Matches result_;

    CellList inRows_;
    CellList inColumns_;
    std::vector<CellList> threes_;
    std::vector<CellList> fours_;
    std::vector<CellList> fives_;
    /// The runs and crosses that make a special, in the order found.
    std::vector<CellList> shapes_;
    std::vector<CellList> groups_;
    CellSet matched_;
    CellSet claimed_;
    CellSet grouped_;
};

}  // namespace

bool HasRun(const FaceGrid& board) {
    bool found = false;
    for (bool rows : {true, false}) ScanRuns(board, rows, [&](const CellList&) { found = true; });
    return found;
}

Matches FindMatches(const FaceGrid& board, const CellList& swapCells, bool gatherDragons) {
    return MatchSearch(board, swapCells).Run(gatherDragons);
}

ExplosionCode CombinationOf(M_ItemType a, M_ItemType b) {
    if (!IsCandy(a) || !IsCandy(b)) return ExplosionCode::None;
    if (a == Normal || b == Normal) {
        return a == FiveMarch || b == FiveMarch ? ExplosionCode::FiveNormal : ExplosionCode::None;
    }
    // The code's last two digits are the pieces' classes, the lower first: five, cross, line, flier.
    const auto classOf = [](M_ItemType kind) {
        return kind == FiveMarch ? 0 : kind == CrossMarch ? 1 : IsLinePiece(kind) ? 2 : 3;
    };
    const int low = std::min(classOf(a), classOf(b));
    const int high = std::max(classOf(a), classOf(b));
    // A cross with a line piece gives low 1 and high 2, so 12 is added to FiveFive; two fives add
    // 0. Exchanging a and b changes nothing.
    return Plus(ExplosionCode::FiveFive, 10 * low + high);
}

}  // namespace quintaro
