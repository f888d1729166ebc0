/*
 * Answers two questions about a jump that has not happened yet: may the collector land on a cell,
 * and which cells will its blast hit. The landing test adds the blasts needed for the cell's own
 * layers to those needed for its piece, and allows a total of at most one. The blast area uses a
 * looser test, so a cell can be hit without being a valid target. Both only read the board.
 */
#include "board/blockers/jump_rules.h"

#include "board/blockers/stone_manager.h"
#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

// Large enough that a sum containing it fails the limit of one blast, and small enough that adding
// two of them cannot overflow.
constexpr int kNever = 999;

/// The blasts it takes to get through the cell's own layers.
int GetSqureNeedExplodeLevel(const SquareManager& square, bool hasPiece) {
    // A lock at `Lock1` counts as 1, and each further step of the enum adds one.
    if (square.IsInLock()) return Num(square.SquareState_Top) - Num(M_SquareState::Lock1) + 1;
    return hasPiece || square.SquareState == M_SquareState::Normal ? 0 : kNever;
}

/// The blasts it takes to remove the piece.
int GetItemNeedExplodeLevel(const ItemManager& piece, const SquareManager& square) {
    using enum M_ItemType;
    const M_ItemType kind = piece.ItemType;
    // The comparisons rely on the order of `M_ItemType`; a kind inserted into one of these ranges
    // counts as removable by one blast.
    if (kind <= SquareMarch || Between(kind, Book_G, Book_O) || Between(kind, Stone_G, Stone_O)) return 1;
    switch (kind) {
        case BirdEgg:
        case Jelly: return 1;
        case Stone: return Num(square.SquareState) - Num(M_SquareState::Block1) + 1;
        // A book with `BookPower` 0 needs one blast; with 1 it needs two, which already rules the
        // cell out.
        case Book: return piece.Get<StoneManager>()->BookPower + 1;
        case GemBoxClose:
        case GemBoxOpen: return piece.Get<StoneManager>()->GetGemBoxState() ? 1 : kNever;
        default: return kNever;
    }
}

bool CanExplodePos(const M_GamePlay& board, Cell cell) {
    const Ref<SquareManager> square = board.CheckGetSquare(cell);
    if (!square) return false;
    const Ref<ItemManager> piece = board.ItemPool[cell];
    // A cell without a piece is still hit as long as it is not `Empty`.
    if (!piece) return square->SquareState != M_SquareState::Empty;
    return square->isLock || !IsAnyOf(piece->ItemType, M_ItemType::Specail, M_ItemType::Dragon);
}

}  // namespace

bool JumpTLRule::CanMoveToAfterExplode(const M_GamePlay& board, Cell cell) {
    const Ref<SquareManager> square = board.CheckGetSquare(cell);
    if (!square) return false;
    const Ref<ItemManager> piece = board.ItemPool[cell];
    const int pieceLevel = piece ? GetItemNeedExplodeLevel(*piece, *square) : 0;
    // An empty cell under `Lock1` gives 1 + 0 and is allowed; the same lock over a simple piece
    // gives 1 + 1 and is refused.
    return GetSqureNeedExplodeLevel(*square, static_cast<bool>(piece)) + pieceLevel <= 1;
}

std::vector<Cell> JumpTLRule::BlastArea(const M_GamePlay& board, Cell centre) {
    std::vector<Cell> cells = CellsOfRectangle(centre - Cell{1, 1}, 3, 3);
    std::erase_if(cells, [&](Cell cell) { return !CanExplodePos(board, cell); });
    return cells;
}

}  // namespace quintaro
