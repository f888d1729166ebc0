/*
 * Describes the running board as one text per cell, and the goals as a small JSON object. For each
 * cell the square is read first, then the piece or, if there is none, the bare square, and last
 * the conveyors and makers of the level. These steps fill separate fields of one
 * `CheckerboardState`, which is then joined into text. Piece kinds become codes by table, by their
 * offset in a run of six, or from the state of a `StoneManager`. The board, the level and the
 * head-up display are reached through their static instances, so a level must be running.
 */
#include "devtools/board_snapshot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "board/blockers/stone_manager.h"
#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/levels/board_shape.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/goals.h"
#include "level/rules/level_manager.h"

namespace quintaro {
namespace {

using Id = NewItemID;
using Kind = M_ItemType;

// Kinds may share a code: `SantaGift` and `Bottle_Item` both become `BottleItem`. A code can
// therefore not be turned back into one kind.
constexpr std::pair<Kind, Id> kPlainKinds[] = {
    {Kind::FiveMarch, Id::FiveMarch},         {Kind::Specail, Id::Specail},
    {Kind::SantaGift, Id::BottleItem},        {Kind::Bottle_Item, Id::BottleItem},
    {Kind::ColorBomb, Id::ColorBomb},         {Kind::DeriveBox, Id::DeriveBox},
    {Kind::CookieDog, Id::CookieDog},         {Kind::Macaroon, Id::Macaroon},
    {Kind::IceCream, Id::IceCream},           {Kind::BirdEgg, Id::BirdEgg},
    {Kind::Doughnut, Id::NormalDoughnut},     {Kind::Jelly, Id::Jelly},
    {Kind::CookieMaker, Id::CookieMaker},     {Kind::IceBlock, Id::IceBear},
    {Kind::AccSantaGift1, Id::AccBottleItem}, {Kind::AccSantaGift2, Id::AccBottleItem},
};

/// The code of the green one of each kind that takes the piece's colour.
constexpr std::pair<Kind, Id> kColouredKinds[] = {
    {Kind::Normal, Id::GreenNormal},
    {Kind::CrossMarch, Id::GreenCrossMarch},
    {Kind::FourMarch_Row, Id::GreenFourMarch_Row},
    {Kind::FourMarch_Column, Id::GreenFourMarch_Column},
};

// A goal that is missing here yields `Null`, and `GetCollectionString` then writes the goal's own
// number instead.
constexpr std::pair<Collections, Id> kGoals[] = {
    {Collections::Specail_P, Id::Specail},
    {Collections::Book, Id::Book1},
    {Collections::Book_G, Id::Book1},
    {Collections::Donut, Id::Stone1},
    {Collections::PearlShell, Id::ClosePearlShell},
    {Collections::IceCream, Id::IceCream},
    {Collections::Bottle_Item, Id::BottleItem},
    {Collections::BirdEgg, Id::BirdEgg},
    {Collections::Doughnut, Id::NormalDoughnut},
    {Collections::Jelly, Id::Jelly},
    {Collections::Big_Col_IceBear, Id::IceBear},
    {Collections::GemBox, Id::CloseGemBox},
    {Collections::TataGum, Id::TataGum},
};

template <class Key, size_t kSize>
Id LookUp(const std::pair<Key, Id> (&table)[kSize], Key key) {
    // `Null` doubles as "not listed", and callers go on to the next way of finding a code when
    // they get it. No entry may therefore map to `Null`.
    const auto* found = std::ranges::find(table, key, &std::pair<Key, Id>::first);
    return found == std::end(table) ? Id::Null : found->second;
}

Id IdOfBlocker(Kind kind, const StoneManager& blocker) {
    // Stages 1 and 2 move on from the first code, and any other stage keeps it. A stone with
    // `SpriteIndex` 2 gets 31 + 2 = 33, which is `Stone3`.
    const auto staged = [](Id first, int stage) { return stage == 1 || stage == 2 ? Plus(first, stage) : first; };
    if (kind == Kind::Stone) return staged(Id::Stone1, blocker.SpriteIndex);
    if (kind == Kind::Book) return staged(Id::Book1, blocker.BookPower);
    if (kind == Kind::PearlShell) return blocker.isShellOpen ? Id::OpenPearlShell : Id::ClosePearlShell;
    // Both kinds ask the box itself, so the code follows its present state and not the kind it is
    // listed under.
    if (IsAnyOf(kind, Kind::GemBoxClose, Kind::GemBoxOpen)) {
        return blocker.GetGemBoxState() ? Id::OpenGemBox : Id::CloseGemBox;
    }
    return Id::Null;
}

struct CheckerboardState {
    Id itemID = Id::Null;
    bool canMove = false;
    bool isOccupyMultiGrid = false;
    bool isTarget = false;
    bool haveDoorEntrance = false;
    bool haveDoorExport = false;
    bool haveCookie = false;
    bool cookieIsTarget = false;
    bool haveLock = false;
    bool haveStoneMaker = false;
    bool havePassLine = false;
    PassLineDir passLineDir = PassLineDir::Null;
    bool haveItemMachine = false;

    std::string ToString() const {
        // The order of this list is the text format, and readers know a value only by its place.
        // Flags become 0 or 1, so a movable green normal piece that is no target begins with
        // 1,1,0,0.
        const int values[] = {Num(itemID),    canMove,          isOccupyMultiGrid, isTarget, haveDoorEntrance,
                              haveDoorExport, haveCookie,       cookieIsTarget,    haveLock, haveStoneMaker,
                              havePassLine,   Num(passLineDir), haveItemMachine};
        return fmt::to_string(fmt::join(values, ","));
    }
};

/// Whether collecting something of this colour would still count towards a goal.
bool CheckIsTarget(M_ItemColor colour) {
    const int slot = LevelManager::Instance->goals.checkCollectionColor(colour);
    // Goal slots count from 1, so 0 or less means that the colour is no goal. That test comes
    // first to keep `IsFull` from being asked about such a slot.
    return slot > 0 && !UIHeadManager::Instance->goals.IsFull(slot);
}

void DescribeSquare(const SquareManager& square, CheckerboardState& state) {
    state.canMove = square.CanMove;
    state.haveDoorEntrance = square.isDoorIn;
    state.haveDoorExport = square.isDoorOut;
    state.haveLock = square.isLock;
    state.haveCookie = square.SquareState_Down == M_SquareState::Cookie1;
    // This asks whether cookies are a goal of the level, not whether that goal is already full.
    state.cookieIsTarget = state.haveCookie && LevelManager::Instance->goals.SlotOf(Collections::Cookie) > 0;
}

void DescribePiece(const ItemManager& piece, CheckerboardState& state) {
    state.itemID = GetItemNewID(piece);
    // Derived from the code, so `itemID` has to be set before this line.
    state.isOccupyMultiGrid = IsAnyOf(state.itemID, Id::CookieDog, Id::Macaroon, Id::ColorBomb, Id::IceBear);
    state.isTarget = CheckIsTarget(piece.m_Color);
}

/// A cell without a piece may still be covered by a large one, be hidden, or hold gum.
void DescribeBareCell(M_SquareState main, CheckerboardState& state) {
    using enum M_SquareState;
    state.isOccupyMultiGrid = IsAnyOf(main, ColorBomb, CookieDog, Macaroon);
    // The cast needs `CookieDog` and `Macaroon` to have the same numbers in `M_SquareState` and
    // `M_ItemColor`. A colour bomb counts as large but is left out here.
    state.isTarget = IsAnyOf(main, CookieDog, Macaroon) && CheckIsTarget(As<M_ItemColor>(main));
    if (IsHideId(main)) state.itemID = Id::Extend;
    // Comes after the test for hidden squares, so gum would win if both applied.
    if (main == TataGum) state.itemID = Id::TataGum;
}

void MarkMechanisms(const LevelFile& level, Cell cell, CheckerboardState& state) {
    // The first conveyor entry for the cell decides the direction; later entries for the same cell
    // are not looked at.
    if (const auto belt = std::ranges::find(level.conveyors, cell, &PassLineCfg::cell); belt != level.conveyors.end()) {
        state.havePassLine = true;
        state.passLineDir = belt->dir;
    }
    state.haveStoneMaker = std::ranges::count(level.stoneMakers, cell, &StoneMakerCfg::StartPos) > 0;
    // The level file names the machine's own cell, and the flag belongs to the cell right below
    // it. A machine at (4, 8) marks (4, 7).
    state.haveItemMachine =
        std::ranges::count(level.itemMachines, Towards(cell, Forward::Up), &ItemMachineCfg::cell) > 0;
}

}  // namespace

NewItemID GetItemNewID(const ItemManager& piece) {
    const Kind kind = piece.ItemType;
    // The coloured kinds go first because their code also depends on the colour. What neither
    // table nor run covers is left to the blocker component at the end.
    if (Id green = LookUp(kColouredKinds, kind); green != Id::Null) {
        if (kind == Kind::Normal && piece.isIcing) green = Id::IceCreamGreenNormal;
        // Colours count from 1: a normal piece of colour 3 gets 1 + 2 = 3, and an iced one 64 + 2
        // = 66. Without the colour test an odd colour would run into the codes of another kind.
        return IsPieceColour(piece.m_Color) ? Plus(green, Num(piece.m_Color) - 1) : Id::Null;
    }
    // The kinds from `Book_G` to `Book_O` must stand in the order of their codes. The third one
    // gets 35 + 2 = 37; the stones work the same way from 43.
    if (Between(kind, Kind::Book_G, Kind::Book_O)) return Plus(Id::GreenBook, Num(kind) - Num(Kind::Book_G));
    if (Between(kind, Kind::Stone_G, Kind::Stone_O)) return Plus(Id::GreenStone, Num(kind) - Num(Kind::Stone_G));
    if (const Id plain = LookUp(kPlainKinds, kind); plain != Id::Null) return plain;
    const Ref<StoneManager> blocker = piece.object()->GetInChildren<StoneManager>();
    return blocker ? IdOfBlocker(kind, *blocker) : Id::Null;
}

NewItemID GetItemNewIDByItemCollection(Collections goal) {
    // For the goals from `Item_G` to `Item_O` the goal's number is itself taken as the piece code,
    // so renumbering either enum changes the result.
    return Between(goal, Collections::Item_G, Collections::Item_O) ? As<Id>(goal) : LookUp(kGoals, goal);
}

std::optional<std::vector<std::string>> SnapshotBoard(std::optional<std::pair<Cell, Cell>> undoneSwap) {
    const M_GamePlay& board = *M_GamePlay::Instance;
    if (undoneSwap && !(board.ItemPool[undoneSwap->first] && board.ItemPool[undoneSwap->second])) return std::nullopt;
    const auto pieceOn = [&](Cell cell) {
        // Just the pieces trade places in the description. Each square is still read from its own
        // cell, and the board itself is not touched.
        if (undoneSwap && cell == undoneSwap->first) return board.ItemPool[undoneSwap->second];
        if (undoneSwap && cell == undoneSwap->second) return board.ItemPool[undoneSwap->first];
        return board.ItemPool[cell];
    };

    std::vector<std::string> states;
    for (const Cell cell : kCellsByColumn) {
        CheckerboardState state;
        const Ref<SquareManager> square = board.FloorPool[cell];
        if (square) DescribeSquare(*square, state);
        if (const Ref<ItemManager> piece = pieceOn(cell)) {
            DescribePiece(*piece, state);
        } else if (square) {
            DescribeBareCell(square->SquareState, state);
        }
        MarkMechanisms(*LevelManager::Instance, cell, state);
        states.push_back(state.ToString());
    }
    return states;
}

std::string GetCollectionString() {
    std::vector<std::string> entries;
    for (int slot = 1; slot <= GoalSlots::kCount; ++slot) {
        // Slots count from 1 and the array from 0.
        const Collections kind = LevelManager::Instance->m_Collections.at(slot - 1);
        if (kind == Collections::NoCollection) continue;
        const Id id = GetItemNewIDByItemCollection(kind);
        const GoalProgress goal = UIHeadManager::Instance->goals.GetLevelTarget(slot);
        // Collecting more than needed gives 0 and not a negative rest: 14 of 12 is written as 0.
        entries.push_back(fmt::format("\"{}\":{}", id != Id::Null ? Num(id) : Num(kind),
                                      std::max(0, goal.NeedCount - goal.OwnCount)));
    }
    // The doubled braces print as single ones, so a level without goals gives an empty JSON
    // object.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

}  // namespace quintaro
