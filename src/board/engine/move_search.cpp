/*
 * Looks for a swap that the board allows. The search starts at some cell, wraps around the board,
 * and answers with the first cell into which a neighbour can move to form a match. Only when no
 * cell allows that does it fall back on a five-match piece beside a candy, and last on two
 * specials side by side. Hints, automatic play and the test of a given arrangement share this one
 * search; the last brings its own faces but still uses the board's floor and swap rules.
 */
#include "board/engine/move_search.h"

#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_swap.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/util/chance.h"

namespace quintaro {

namespace {

constexpr int kArmLength = 2;
constexpr int kShortestRun = 3;
/// The two sides of a row, then the two of a column.
constexpr std::array kArms{Forward::Right, Forward::Left, Forward::Up, Forward::Down};

/// How many pieces of one colour, up to two, lie in a line on each side of a cell.
using ArmLengths = std::array<int, kArms.size()>;

/// The lengths of the row and the column through a cell once the first piece of arm `mover` has moved in.
std::array<int, 2> RunLengths(ArmLengths arms, size_t mover) {
    // The mover leaves its old place, so its arm no longer counts, nor do the pieces behind it.
    // Arms of 2, 1, 0, 0 with the left one moving in make a row of 3 and a column of 1.
    arms[mover] = 0;
    return {1 + arms[0] + arms[1], 1 + arms[2] + arms[3]};
}

/// 0 for no match; then three, four, cross and five in rising order.
int Worth(std::array<int, 2> runs) {
    const int longest = std::max(runs[0], runs[1]);
    if (longest >= 5) return 4;
    if (std::min(runs[0], runs[1]) >= kShortestRun) return 3;
    // A run of 3 is worth 1 and a run of 4 is worth 2; anything shorter falls to 0.
    return std::max(0, longest - (kShortestRun - 1));
}

/// The search on one arrangement of pieces, for which the board gives cells, walls and cream boxes.
class Search {
public:
    Search(const M_GamePlay& board, FaceGrid faces) : board_(board), faces_(std::move(faces)) {}

    std::optional<PossibleMove> Run(Cell start) const {
        CellList fives;
        CellList specials;
        for (Cell offset : kCellsByRow) {
            // The remainder carries the walk over the edge, so the whole board is covered from any
            // start.
            const Cell cell{(start.x + offset.x) % kBoardSize, (start.y + offset.y) % kBoardSize};
            if (!IsMovable(cell)) continue;
            const M_ItemType kind = faces_[cell].kind;
            if (IsSpecialPiece(kind) && kind != M_ItemType::SquareMarch) specials.push_back(cell);
            // A five is kept for later and is not tried as the place a match moves into.
            if (kind == M_ItemType::FiveMarch) {
                fives.push_back(cell);
            } else if (auto move = MatchInto(cell)) {
                return move;
            }
        }
        if (auto move = FiveWithNeighbour(fives)) return move;
        return TwoSpecials(specials);
    }

private:
    // The board test comes first because the grids are indexed next.
    bool IsMovable(Cell cell) const { return OnBoard(cell) && faces_[cell].present && board_.FloorPool[cell]->CanMove; }

    bool CanSwap(Cell cell, Cell neighbour) const {
        return IsMovable(neighbour) && board_.swap.CheckTwoItemsCanSwap(cell, neighbour);
    }

    ArmLengths Arms(Cell cell, M_ItemColor colour) const {
        ArmLengths lengths{};
        for (size_t arm = 0; arm < kArms.size(); ++arm) {
            while (lengths[arm] < kArmLength) {
                const Cell next = Towards(cell, kArms[arm], lengths[arm] + 1);
                if (!OnBoard(next) || !faces_[next].present || faces_[next].colour != colour) break;
                ++lengths[arm];
            }
        }
        return lengths;
    }

    /// The best match that a neighbour makes by moving into `cell`.
    std::optional<PossibleMove> MatchInto(Cell cell) const {
        std::optional<PossibleMove> best;
        int bestWorth = 0;
        for (size_t mover = 0; mover < kArms.size(); ++mover) {
            const Cell from = Towards(cell, kArms[mover]);
            if (!IsMovable(from)) continue;
            const M_ItemColor colour = faces_[from].colour;
            if (!IsRunColour(colour)) continue;
            const ArmLengths arms = Arms(cell, colour);
            const int worth = Worth(RunLengths(arms, mover));
            // Equal worth keeps the earlier arm, and the starting worth of 0 rejects a move
            // without a match.
            if (worth <= bestWorth || !CanSwap(cell, from)) continue;
            bestWorth = worth;
            best = PossibleMove{from, cell, PiecesOfMatch(cell, arms, mover)};
        }
        return best;
    }

    static CellList PiecesOfMatch(Cell cell, const ArmLengths& arms, size_t mover) {
        const std::array<int, 2> runs = RunLengths(arms, mover);
        CellList cells;
        for (size_t arm = 0; arm < kArms.size(); ++arm) {
            // The moving piece is named where it stands now, and another arm only when its line
            // makes a run. Arms of 2, 1, 1, 0 with the upper piece moving give four cells: two
            // right, one left, one up.
            const int count = arm == mover ? 1 : runs[arm / 2] >= kShortestRun ? arms[arm] : 0;
            for (int step = 1; step <= count; ++step) cells.push_back(Towards(cell, kArms[arm], step));
        }
        return cells;
    }

    std::optional<PossibleMove> FiveWithNeighbour(const CellList& fives) const {
        for (Cell five : fives) {
            for (Forward way : {Forward::Right, Forward::Left, Forward::Down, Forward::Up}) {
                const Cell other = Towards(five, way);
                // CanSwap goes first because it also tells whether the cell is on the board; the
                // kind is read afterwards.
                if (CanSwap(five, other) && IsCandy(faces_[other].kind))
                    return PossibleMove{other, five, {five, other}};
            }
        }
        return {};
    }

    std::optional<PossibleMove> TwoSpecials(const CellList& specials) const {
        for (Cell first : specials) {
            for (Cell other : Neighbours(first)) {
                if (Holds(specials, other) && CanSwap(first, other)) return PossibleMove{other, first, {first, other}};
            }
        }
        return {};
    }

    const M_GamePlay& board_;
    FaceGrid faces_;
};

}  // namespace

std::optional<PossibleMove> MoveSearch::findAINextMove() const {
    // A random start varies which of several moves is found.
    const int x = M_Functions::RandomInt(kBoardSize);
    const int y = M_Functions::RandomInt(kBoardSize);
    return Search(owner().board(), owner().Faces()).Run({x, y});
}

std::vector<Ref<ItemManager>> MoveSearch::findNextMove() const {
    std::vector<Ref<ItemManager>> pieces;
    if (const std::optional<PossibleMove> move = findAINextMove()) {
        for (Cell cell : move->cells) pieces.push_back(owner().board().ItemPool[cell]);
    }
    return pieces;
}

bool MoveSearch::IfHasMarch(const Grid<int>& colours, const CellList& specials, const CellList& fives) const {
    FaceGrid faces(kBoardSize, kBoardSize);
    for (Cell cell : kCellsByRow) {
        const auto colour = static_cast<M_ItemColor>(colours[cell]);
        // Anything but a plain colour cannot be a five-match piece's partner.
        const M_ItemType kind = colour <= M_ItemColor::Color_Bless ? M_ItemType::Normal : M_ItemType::Specail;
        if (colour != M_ItemColor::Color_Null) faces[cell] = {true, kind, colour};
    }
    // Each listed special is entered as a cross and keeps its colour, so it can still take part in
    // a run. Fives are written last, so a cell in both lists ends as a five.
    for (Cell cell : specials) faces[cell] = {true, M_ItemType::CrossMarch, faces[cell].colour};
    for (Cell cell : fives) faces[cell] = {true, M_ItemType::FiveMarch, M_ItemColor::Color_Multy};
    return Search(owner().board(), std::move(faces)).Run({0, 0}).has_value();
}

}  // namespace quintaro
