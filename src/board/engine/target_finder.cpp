/*
 * Chooses board cells for other board systems to act on, either by searching the live board from a
 * random start or by drawing from lists prepared beforehand. Fliers try the level's goals first
 * and fall back on random draws, and cells handed to fliers and hens go into `UseredTarget`, which
 * later searches skip. The list-based finders need their matching refresh call first. Those lists
 * hold cells, not pieces, and are not updated when the board changes, so a refresh should come
 * shortly before the draws.
 */
#include "board/engine/target_finder.h"

#include "board/blockers/gum_chains.h"
#include "board/blockers/lamps.h"
#include "board/blockers/macaroons.h"
#include "board/blockers/stone_manager.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/util/chance.h"
#include "level/hud/board_distance.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

using enum M_ItemType;
using State = M_SquareState;

/// A flier gives up when this many draws in a row miss every open piece.
constexpr int kRandomTries = 6;

Cell RandomCell() {
    const int x = M_Functions::RandomInt(kBoardSize);
    return {x, M_Functions::RandomInt(kBoardSize)};
}

/// The first cell that passes `test`, going through `order` moved to begin at `start`.
template <class Test>
std::optional<Cell> Sweep(Cell start, const std::array<Cell, kCellCount>& order, Test test) {
    // Both coordinates wrap round the board edge, so a random start changes which match is found
    // first but leaves no cell of the order out. From start (3, 4), the offset (1, 2) gives (4,
    // 6), taken modulo the board size.
    for (Cell offset : order) {
        const Cell cell{(start.x + offset.x) % kBoardSize, (start.y + offset.y) % kBoardSize};
        if (test(cell)) return cell;
    }
    return {};
}

/// The cells, column by column, that hold a piece which passes `test`.
template <class Test>
CellList CellsWith(const M_GamePlay& board, Test test) {
    CellList cells;
    for (Cell cell : kCellsByColumn) {
        // Cells without a piece are skipped here, so the tests can take both references without a
        // null check.
        const Ref<ItemManager> piece = board.ItemPool[cell];
        if (piece && test(*piece, *board.FloorPool[cell])) cells.push_back(cell);
    }
    return cells;
}

/// Draws one cell of the list; if `test` passes it, takes it out and answers it.
template <class Test>
std::optional<Cell> DrawFrom(CellList& cells, Test test) {
    if (cells.empty()) return {};
    const auto drawn = cells.begin() + M_Functions::RandomInt(static_cast<int>(cells.size()));
    const Cell cell = *drawn;
    // A failed test leaves the list as it was, and the caller gets the same empty answer as for an
    // empty list. There is no second draw here; a caller that wants one has to call again.
    if (!test(cell)) return {};
    cells.erase(drawn);
    return cell;
}

std::optional<Cell> DrawFrom(CellList& cells) {
    return DrawFrom(cells, [](Cell) { return true; });
}

bool IsGoalColour(M_ItemColor colour) {
    const auto& goals = LevelManager::Instance->m_Collections;
    return std::ranges::find(goals, As<Collections>(colour)) != goals.end();
}

// Also serves as the filter for the bless list, so random bless targets and listed ones follow the
// same rule.
bool CanBeBlessed(const ItemManager& piece, const SquareManager& square) {
    return piece.ItemType == Normal && IsGoalColour(piece.m_Color) && square.SquareState_Top != State::Lock1;
}

using PieceTest = bool (*)(const ItemManager&, const SquareManager&);

/// What a flier aims at in a level whose goals suggest nothing, best first.
constexpr std::array<PieceTest, 7> kBlockersByWorth{
    [](const ItemManager&, const SquareManager& square) { return square.SquareState_Top == State::Lock1; },
    [](const ItemManager&, const SquareManager& square) { return square.SquareState == State::Block1; },
    [](const ItemManager&, const SquareManager& square) { return square.SquareState == State::Block2; },
    [](const ItemManager&, const SquareManager& square) { return square.SquareState == State::Block3; },
    [](const ItemManager&, const SquareManager& square) { return square.SquareState == State::SantaGift; },
    [](const ItemManager& piece, const SquareManager&) {
        return IsAnyOf(piece.ItemType, AccSantaGift1, AccSantaGift2);
    },
    [](const ItemManager& piece, const SquareManager&) { return piece.ItemType == Book; },
};

}  // namespace

// A blessing skips the goal search, since goal cells need not hold a piece that can be blessed. A
// target from the random fallback is also noted in the owner's `m_wholeMarch`, while one from
// `GoalTarget` is not. Either kind is reserved in `UseredTarget` before it is returned, so that
// the next flier picks another cell.
std::optional<Cell> TargetFinder::FindSquareMarchTarget(bool isBless) {
    std::optional<Cell> target = isBless ? std::nullopt : GoalTarget();
    if (!target) {
        target = RandomTarget(isBless);
        if (target) owner().m_wholeMarch.push_back(*target);
    }
    if (target) UseredTarget.push_back(*target);
    return target;
}

std::optional<Cell> TargetFinder::GoalTarget() const {
    const M_GamePlay& board = owner().board();
    const LevelManager& level = board.level();
    // The boss centre is offered once; after it is in `UseredTarget`, further fliers go on to the
    // searches below.
    if (level.isModBoss && !Holds(UseredTarget, m_BossCenter)) return m_BossCenter;

    const Cell start = RandomCell();
    // One random start is shared by the searches of this call, so their order of preference
    // decides between kinds and the start decides between cells of the same kind.
    const auto find = [&](auto test) {
        return Sweep(start, kCellsByColumn, [&](Cell cell) {
            const Ref<ItemManager> piece = board.ItemPool[cell];
            return piece && !Holds(UseredTarget, cell) && test(*piece, *board.FloorPool[cell]);
        });
    };

    // A level without a free bomb box falls through to the later rules, unlike the key and collect
    // branches, which return even an empty result and so leave the flier to `RandomTarget`.
    if (level.isMod_BombBox) {
        if (const auto box = find([](auto& piece, auto&) { return piece.ItemType == BombBox; })) return box;
    }
    if (level.isModKey) {
        // The whole board is swept for `Frozen2` before `Frozen1` is considered, so a nearer
        // `Frozen1` cell does not win.
        const auto thick = find([](auto&, auto& square) { return square.SquareState_Down == State::Frozen2; });
        return thick ? thick : find([](auto&, auto& square) { return square.SquareState_Down == State::Frozen1; });
    }
    if (level.isMod_Collect) {
        // Slots count from 1 and the list from 0: slot 3 reads index 2, and a result of 0 or less
        // is raised to slot 1, which reads index 0.
        const int slot = std::max(1, UIHeadManager::Instance->goals.FindLeakCollection(true));
        const auto colour = As<M_ItemColor>(level.m_Collections.at(slot - 1));
        return find([&](auto& piece, auto&) { return piece.m_Color == colour; });
    }
    // Each test sweeps the board before the next is tried, so a `Block3` is chosen when no
    // untargeted `Lock1`, `Block1` or `Block2` cell with a piece is left.
    for (PieceTest test : kBlockersByWorth) {
        if (const auto blocker = find(test)) return blocker;
    }
    return {};
}

// Makes at most seven draws. An open, suitable cell among the first six is returned at once, and
// an open but unsuitable one leads to another draw. If the sixth or seventh draw hits a closed
// cell, the search ends with none. If the seventh is open, a sweep from it settles the matter.
std::optional<Cell> TargetFinder::RandomTarget(bool isBless) {
    for (int attempt = 0;; ++attempt) {
        const Cell drawn = RandomCell();
        if (!IsOpenToFlier(drawn)) {
            if (attempt + 1 >= kRandomTries) return {};
        } else if (attempt >= kRandomTries) {
            return Sweep(drawn, kCellsByRow,
                         [&](Cell cell) { return IsOpenToFlier(cell) && SuitsFlier(cell, isBless); });
        } else if (SuitsFlier(drawn, isBless)) {
            return drawn;
        }
    }
}

bool TargetFinder::IsOpenToFlier(Cell cell) const {
    const Ref<ItemManager> piece = owner().board().ItemPool[cell];
    return piece && piece->ItemType != Specail && !owner().IsTaken(cell);
}

// Dereferences the piece, so `IsOpenToFlier` must have passed for the cell first; both callers
// check in that order. A dragon suits a flier only under a `Lock1`.
bool TargetFinder::SuitsFlier(Cell cell, bool isBless) const {
    const ItemManager& piece = *owner().board().ItemPool[cell];
    const SquareManager& square = *owner().board().FloorPool[cell];
    if (isBless && !CanBeBlessed(piece, square)) return false;
    if (piece.ItemType == Dragon && square.SquareState_Top != State::Lock1) return false;
    return !Holds(UseredTarget, cell);
}

std::optional<Cell> TargetFinder::FindColorTarget(M_ItemColor colour, const CellList& taken, Cell start,
                                                  bool isPC) const {
    const M_GamePlay& board = owner().board();
    // The result is not put into `UseredTarget`; the caller keeps its own record in `taken`.
    return Sweep(RandomCell(), kCellsByColumn, [&](Cell cell) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        if (!piece || piece->ItemType != Normal || Holds(taken, cell)) return false;
        if (piece->m_Color == colour || IsGoalColour(piece->m_Color)) return false;
        const bool canMove = board.FloorPool[cell]->CanMove;
        // Outside gift levels `start` is unused and `isPC` decides whether the piece must be
        // movable. In gift levels the piece must be movable whatever `isPC` says.
        if (!board.level().isMod_SantaGift) return canMove || !isPC;
        return canMove && piece->m_Color != M_ItemColor::Color_Bless &&
               MapManager::checkDistanceByIndex(ToVec2(cell), ToVec2(start)) > 2;
    });
}

std::optional<Cell> TargetFinder::FindNormalTarget() {
    const M_GamePlay& board = owner().board();
    const auto isFree = [&](Cell cell) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        return piece && piece->ItemType == Normal && board.FloorPool[cell]->CanMove && !Holds(UseredTarget, cell);
    };
    const Cell drawn = RandomCell();
    // The drawn cell may hold a goal colour, but the other cells of this sweep may not. This keeps
    // goal pieces possible without preferring them.
    std::optional<Cell> target = Sweep(drawn, kCellsByRow, [&](Cell cell) {
        return isFree(cell) && (cell == drawn || !IsGoalColour(board.ItemPool[cell]->m_Color));
    });
    // Reached when the remaining free pieces are of goal colours; one of them is better than no
    // target.
    if (!target) target = Sweep(drawn, kCellsByRow, isFree);
    if (target) UseredTarget.push_back(*target);
    return target;
}

void TargetFinder::RefreshSkillBlocksItemList() {
    const M_GamePlay& board = owner().board();
    m_SkillBlocksItemList = CellsWith(board, [](const ItemManager& piece, const SquareManager& square) {
        return square.SquareState_Top == State::Lock1 || Between(piece.ItemType, Stone_G, Stone_O) ||
               IsAnyOf(piece.ItemType, Stone, Book, PearlShell, BirdEgg, Doughnut, Jelly, IceBlock, GemBoxClose,
                       GemBoxOpen, Pudding, CocoField, GopherBaseCandy);
    });
    // Lamps, gum heads and macaroon plates are kept by their own managers, so they are added after
    // the board scan. Lamps that are already lit are left out.
    for (const Ref<StoneManager>& lamp : board.lamps.LampList) {
        if (lamp && !lamp->isLampOn) m_SkillBlocksItemList.push_back(lamp->Get<ItemManager>()->cell);
    }
    for (Cell head : board.tataGums.HeadCells()) m_SkillBlocksItemList.push_back(head);
    for (const MacaroonItem& plate : board.macaroons.m_Macaroons) {
        // A plate is aimed at one cell in from its origin on both axes: origin (2, 3) gives (3,
        // 4).
        m_SkillBlocksItemList.push_back({plate.origin.x + 1, plate.origin.y + 1});
    }
}

// Blockers are used up before ordinary pieces are considered. After that the ordinary list is
// rebuilt on each call, so a cell drawn earlier can come up again if its piece still qualifies.
std::optional<Cell> TargetFinder::FindABlockItemWithColor(M_ItemColor colour) {
    if (!m_SkillBlocksItemList.empty()) return DrawFrom(m_SkillBlocksItemList);
    if (!refreshNormalItemListWithColor(colour)) refreshNormalItemList(M_ItemColor::Color_Null);
    return FindANormalItem();
}

void TargetFinder::refreshNormalItemList(M_ItemColor colour) {
    m_NormalItemList = CellsWith(owner().board(), [&](const ItemManager& piece, const SquareManager& square) {
        return piece.ItemType == Normal && square.CanMove &&
               !IsAnyOf(piece.m_Color, colour, M_ItemColor::Color_specail_Scoreched);
    });
}

// Fills the same list as `refreshNormalItemList`, so whichever ran last decides what the draws can
// return.
bool TargetFinder::refreshNormalItemListWithColor(M_ItemColor colour) {
    m_NormalItemList = CellsWith(owner().board(), [&](const ItemManager& piece, const SquareManager& square) {
        return piece.ItemType == Normal && square.CanMove && piece.m_Color == colour;
    });
    return !m_NormalItemList.empty();
}

std::optional<Cell> TargetFinder::FindANormalItem(bool FindPreItemPos) {
    return DrawFrom(m_NormalItemList, [&](Cell cell) { return !FindPreItemPos || !isBossPos(cell); });
}

std::optional<Cell> TargetFinder::FindANormalItemExceptMarch(M_ItemColor colour) {
    // `Color_Null` switches the line test off, so the draw then fails only on an empty list.
    return DrawFrom(m_NormalItemList,
                    [&](Cell cell) { return colour == M_ItemColor::Color_Null || !hasMarchAt(cell, colour); });
}

// Counts pieces of `colour` anywhere in the cell's row and column, not just adjacent ones, and
// leaves out the cell itself. For (2, 2), matches at (0, 2) and (4, 2) give two in the row and
// true; matches at (0, 2) and (2, 4) give one each and false.
bool TargetFinder::hasMarchAt(Cell cell, M_ItemColor colour) const {
    const auto counts = [&](Cell other) {
        const Ref<ItemManager> piece = owner().board().ItemPool[other];
        return other != cell && piece && piece->m_Color == colour;
    };
    int inRow = 0;
    int inColumn = 0;
    for (int i = 0; i < kBoardSize; ++i) {
        inRow += counts({i, cell.y});
        inColumn += counts({cell.x, i});
    }
    return inRow >= 2 || inColumn >= 2;
}

bool TargetFinder::isBossPos(Cell cell) const {
    return owner().board().level().isModBoss &&
           MapManager::checkNearbyDistanceByIndex(ToVec2(cell), ToVec2(m_BossCenter)) < 2;
}

void TargetFinder::RefreshBlessTargetList() {
    m_BlessTargetList = CellsWith(owner().board(), CanBeBlessed);
}

std::optional<Cell> TargetFinder::FindABlessTargetPos() {
    // A list of three therefore yields two draws, and the third answers none.
    return m_BlessTargetList.size() < 2 ? std::nullopt : DrawFrom(m_BlessTargetList);
}

}  // namespace quintaro
