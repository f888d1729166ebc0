/*
 * Works out what special pieces hit and records it in lists shared through the match finder. A
 * lone firing maps its type to a code, expands the code into cells and filters each cell before
 * its entry is listed. A swapped pair takes a similar path with its own filter, except that a
 * flier with a cross or line partner is launched directly. Clears by a five-match piece are
 * answered as a list of cells, because their blast area is empty.
 */
#include "board/engine/strike_finder.h"

#include "board/effects/move_effect_manager.h"
#include "board/effects/square_flier.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_swap.h"
#include "board/engine/target_finder.h"
#include "board/model/piece.h"
#include "board/model/square.h"

namespace quintaro {

namespace {

using enum M_ItemType;

/// Blasts pass over a dragon, unless there is a weak lock on it to break.
bool IsSparedDragon(Ref<ItemManager> piece, const SquareManager& square) {
    // A null piece gives false, so cells without a piece are left to the caller's own test.
    return piece && piece->ItemType == Dragon &&
           !IsAnyOf(square.SquareState_Top, M_SquareState::Lock1, M_SquareState::Lock2);
}

}  // namespace

ExplosionCode CodeOf(M_ItemType kind) {
    switch (kind) {
        case FiveMarch: return ExplosionCode::Five;
        case CrossMarch: return ExplosionCode::Cross;
        case FourMarch_Row: return ExplosionCode::Row;
        case FourMarch_Column: return ExplosionCode::Column;
        case SquareMarch: return ExplosionCode::Flier;
        default: return ExplosionCode::None;
    }
}

CellList BlastArea(ExplosionCode code, Cell origin) {
    CellList cells;
    const auto add = [&](int x, int y) {
        // Clipping happens here, so the shapes below may reach over the edge: block(1) around {0,
        // 0} tries nine cells and keeps {0, 0}, {0, 1}, {1, 0} and {1, 1}.
        if (OnBoard({x, y})) cells.push_back({x, y});
    };
    const auto column = [&](int x) {
        for (int y = 0; y < kBoardSize; ++y) add(x, y);
    };
    const auto row = [&](int y) {
        for (int x = 0; x < kBoardSize; ++x) add(x, y);
    };
    const auto block = [&](int reach) {
        for (int x = origin.x - reach; x <= origin.x + reach; ++x) {
            for (int y = origin.y - reach; y <= origin.y + reach; ++y) add(x, y);
        }
    };

    switch (code) {
        case ExplosionCode::Cross: block(1); break;
        case ExplosionCode::Column: column(origin.x); break;
        case ExplosionCode::Row: row(origin.y); break;
        case ExplosionCode::Flier: block(0); break;
        case ExplosionCode::CrossCross: block(2); break;
        case ExplosionCode::CrossLine:
            // Away from the edges, the nine cells where the three columns and three rows cross are
            // added twice; StrikeCombined drops the repeats.
            for (int d = -1; d <= 1; ++d) {
                column(origin.x + d);
                row(origin.y + d);
            }
            break;
        case ExplosionCode::LineLine:
            // One index walks both arms, so row and column cells alternate and the origin is added
            // twice.
            for (int i = 0; i < kBoardSize; ++i) {
                add(i, origin.y);
                add(origin.x, i);
            }
            break;
        default: break;
    }
    return cells;
}

std::optional<ExplosionEntry> StrikeFinder::checkMultyExplosion(Ref<ItemManager> piece, Cell cell,
                                                                bool isSquareAttack) {
    if (!piece) return {};
    // The symbol is collected before the lock is tested, so a held piece gives it up too, whereas
    // a held bottle does not fill.
    piece->ClearSymbol();
    if (!isSquareAttack && IsHeldByLock(*piece, cell)) return {};
    if (piece->ItemType == Specail) piece->AddMagic();

    ExplosionEntry entry{cell, CodeOf(piece->ItemType), {}};
    if (entry.code == ExplosionCode::None) return {};
    // A five has an empty area, so its entry is listed with no struck cells.
    for (Cell struck : BlastArea(entry.code, cell)) StrikeAlone(entry, struck);
    // The list takes a copy, so the struck cells must be complete by now.
    owner().m_MultyExplosionList.push_back(entry);
    return entry;
}

bool StrikeFinder::GoesToRemoval(const ItemManager& piece, Cell cell) const {
    // The lock test lets a special that was held back from firing reach the removal like a normal
    // piece.
    return IsAnyOf(piece.ItemType, Normal, Dragon) || IsHeldByLock(piece, cell);
}

bool StrikeFinder::IsHeldByLock(const ItemManager& piece, Cell cell) const {
    const M_SquareState cover = owner().board().FloorPool[cell]->SquareState_Top;
    // Other specials fire from under a stronger lock and stay; a five would use itself up and leave the lock empty.
    return cover == M_SquareState::Lock1 || (IsLock(cover) && piece.ItemType == FiveMarch);
}

void StrikeFinder::StrikeAlone(ExplosionEntry& entry, Cell cell) {
    MarchManager& finder = owner();
    const Ref<ItemManager> piece = finder.board().ItemPool[cell];
    const SquareManager& square = *finder.board().FloorPool[cell];
    const bool isHit = (piece || IsStruckWithoutPiece(square.SquareState)) && !IsSparedDragon(piece, square);
    // A flier's own cell is recorded even when it is spared or already taken; AddOnce then keeps
    // the shared lists free of duplicates. Other blasts need something to hit on a cell that is
    // not taken.
    if (entry.code != ExplosionCode::Flier && (!isHit || finder.IsTaken(cell))) return;
    entry.struck.push_back(cell);
    AddOnce(finder.m_wholeMarch, cell);
    AddOnce(finder.m_MultyExplosionMarch, cell);
}

void StrikeFinder::StrikeCombined(ExplosionEntry& entry, Cell cell) {
    MarchManager& finder = owner();
    const Ref<ItemManager> piece = finder.board().ItemPool[cell];
    const SquareManager& square = *finder.board().FloorPool[cell];
    // Two crossed lines skip a CocoField cell that holds no piece, while a double cross strikes
    // it. A piece on such a cell is still hit.
    const bool passesOver = entry.code == ExplosionCode::LineLine && square.SquareState == M_SquareState::CocoField;
    const bool isHit =
        (IsStruckWithoutPiece(square.SquareState) && !passesOver) || (piece && !IsSparedDragon(piece, square));
    // Unlike StrikeAlone, this neither asks IsTaken nor writes to m_wholeMarch; only the list of
    // blast cells guards against repeats.
    if (!isHit || Holds(finder.m_MultyExplosionMarch, cell)) return;
    entry.struck.push_back(cell);
    finder.m_MultyExplosionMarch.push_back(cell);
}

CellList StrikeFinder::checkExchangeExplosion(const SwapRecord& swap) {
    using Code = ExplosionCode;
    // The code comes from the types recorded in the swap, not from the pieces as they are now.
    const Code code = CombinationOf(swap.m_typeCur, swap.m_typeTar);
    if (!swap.currentItem || !swap.targetItem || code == Code::FlierFlier) return {};
    if (code == Code::CrossFlier || code == Code::LineFlier) {
        LaunchFlier(swap);
        return {};
    }

    // Two of a kind make one big blast, which takes the second piece along like any other.
    if (code == Code::CrossCross || code == Code::LineLine) swap.targetItem->ItemType = Normal;

    // The pieces have changed places, so the blast starts where the special now lies. If a normal
    // piece went from {2, 3} to {3, 3}, its special partner is on {2, 3}, which is `from`.
    ExplosionEntry entry{swap.m_typeCur == Normal ? swap.from : swap.to, code, {}};
    for (Cell cell : BlastArea(code, entry.cell)) StrikeCombined(entry, cell);
    owner().m_MultyExplosionList.push_back(entry);

    if (swap.m_typeCur != FiveMarch && swap.m_typeTar != FiveMarch) return {};
    // Without a colour, every cell that holds a piece is answered.
    if (code == Code::FiveFive) return CellsOfColour({}, false);
    const Ref<ItemManager> partner = swap.m_typeTar == FiveMarch ? swap.currentItem : swap.targetItem;
    // Exactly one piece is a five here, so the partner gives the colour. Beside another special
    // the rows are walked in reverse.
    return CellsOfColour(partner->m_Color, code != Code::FiveNormal);
}

CellList StrikeFinder::CellsOfColour(std::optional<M_ItemColor> colour, bool topDown) const {
    CellList cells;
    for (Cell cell : kCellsByRow) {
        // Only the row is mirrored, on the loop's own copy: y = 0 becomes kBoardSize - 1, and the
        // order within a row stays.
        if (topDown) cell.y = kBoardSize - 1 - cell.y;
        const Ref<ItemManager> piece = owner().board().ItemPool[cell];
        if (piece && (!colour || piece->m_Color == *colour)) cells.push_back(cell);
    }
    return cells;
}

void StrikeFinder::LaunchFlier(const SwapRecord& swap) {
    M_GamePlay& board = owner().board();
    // Two fliers were turned away by the caller, so exactly one of the pair flies.
    const bool currentFlies = swap.m_typeCur == SquareMarch;
    const Ref<ItemManager> flier = currentFlies ? swap.currentItem : swap.targetItem;
    const Ref<ItemManager> partner = currentFlies ? swap.targetItem : swap.currentItem;
    const CarriedBlast blast = partner->ItemType == CrossMarch         ? CarriedBlast::Cross
                               : partner->ItemType == FourMarch_Column ? CarriedBlast::Column
                                                                       : CarriedBlast::Row;
    // Both cells are emptied before the target search, and the partner's type was read above
    // because the partner is destroyed next.
    board.SetItemPoolNull(swap.from);
    board.SetItemPoolNull(swap.to);
    Destroy(partner->object());

    const std::optional<Cell> target = owner().targets.FindSquareMarchTarget();
    // With no target the flier is destroyed before any count is raised, so none is left waiting
    // for a flight.
    if (!target) return Destroy(flier->object());
    // A merging swap shrinks every piece but a five to nothing, so the flier needs its full size
    // back.
    flier->object()->SetScale(1.0f);
    board.RaiseExplosionCount();
    board.effects().flier.squareMarchEffect(flier, *target, blast);
}

}  // namespace quintaro
