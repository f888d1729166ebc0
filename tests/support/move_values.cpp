/*
 * Puts a number on swaps and booster strikes by adding up what the cells they would clear are
 * worth to the open goals. The constructor copies the board's faces and fills a table of worths
 * for each cell, colours first and colour bombs last. `Swaps` then tries each neighbouring pair on
 * a second copy of the faces, and swaps, combinations and strikes all get their sum from
 * `OfClear`, which follows the blasts and reads the table. The table is not renewed while locks
 * and floors are read from the live board, so an object serves only until the board changes.
 */
#include "support/move_values.h"

#include "board/blockers/bones.h"
#include "board/blockers/gold_keys.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/stone_manager.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_swap.h"
#include "board/engine/refill.h"
#include "board/engine/strike_finder.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

using Goal = Collections;
using Kind = M_ItemType;
using State = M_SquareState;

// The unit is one ordinary piece cleared.
/// A whole goal, shared out among the things it needs.
constexpr float kGoalWorth = 300;
// Bounds on the worth of one thing: a goal of 10 gives 300 / 10 = 30, a goal of 3 is held to 50
// instead of 100, and a goal of 100 is raised from 3 to 6.
constexpr float kLeastUnitWorth = 6;
constexpr float kMostUnitWorth = 50;
/// Any blocker is in the way, goal or not.
constexpr float kRoomWorth = 5;
// Goes to a colour once for each `PushRocket` piece it matches, and twice for each closed area
// that needs it.
constexpr float kCounterWorth = 5;
// Divided by the box's power, so it grows as the power falls: 50 at power 3, 150 at power 1.
constexpr float kBombBoxWorth = 150;
/// Low clears stir more of the board.
constexpr float kWorthPerRowDown = 0.15f;

// Added for a special that a match creates, not for one that goes off; that one earns its worth
// through the cells its blast strikes.
float WorthOfSpecial(Kind kind) {
    return kind == Kind::FiveMarch ? 70 : kind == Kind::CrossMarch ? 28 : IsLinePiece(kind) ? 22 : 0;
}

/// A blocker that clears beside it wear down, and the goals that this serves.
struct Blocker {
    Kind first;
    Kind last;
    Goal goal;
    Goal otherGoal = Goal::NoCollection;
    /// It stays on the board, so hitting it makes no room.
    bool stays = false;
};

// Ranges of kinds include both ends, and the first one that holds a kind decides. With two goals
// the larger worth counts, not the sum.
constexpr std::array kBlockers{
    Blocker{Kind::Stone, Kind::Stone, Goal::Donut},
    Blocker{Kind::SantaGift, Kind::SantaGift, Goal::Bottle_Item, Goal::NoCollection, true},
    Blocker{Kind::DeriveBox, Kind::DeriveBox, Goal::DeriveBox},
    Blocker{Kind::PearlShell, Kind::PearlShell, Goal::PearlShell},
    Blocker{Kind::Macaroon, Kind::Macaroon, Goal::Macaroon},
    Blocker{Kind::Item_Hen, Kind::Item_Hen, Goal::Item_Dragon, Goal::BirdEgg, true},
    Blocker{Kind::IceCream, Kind::IceCream, Goal::IceCream, Goal::NoCollection, true},
    Blocker{Kind::FlowerState1, Kind::FlowerState3, Goal::FlowerString},
    Blocker{Kind::Stone_G, Kind::Stone_O, Goal::Stone_G},
    Blocker{Kind::Doughnut, Kind::Doughnut, Goal::Doughnut},
    Blocker{Kind::Jelly, Kind::Jelly, Goal::Jelly},
    Blocker{Kind::CookieMaker, Kind::CookieMaker, Goal::CookieMaker, Goal::Cookie},
    Blocker{Kind::Big_Col_IceBear, Kind::Small_Col_IceBear, Goal::Big_Col_IceBear},
    Blocker{Kind::GemBoxClose, Kind::GemBoxOpen, Goal::GemBox},
    Blocker{Kind::TataGum, Kind::TataGum, Goal::TataGum},
    Blocker{Kind::CreamBox, Kind::CreamBox, Goal::Cream, Goal::Book, true},
    Blocker{Kind::Lamp, Kind::Lamp, Goal::Lamp},
    Blocker{Kind::YellowFlower, Kind::CocoField, Goal::YellowFlower, Goal::CocoFlower},
    Blocker{Kind::GopherBaseHole, Kind::GopherBaseCandy, Goal::GopherCandy, Goal::NoCollection, true},
    Blocker{Kind::AccSantaGift1, Kind::AccSantaGift2, Goal::AccBottle_Item, Goal::NoCollection, true},
};

// Whatever is not a piece colour shares bit 0. The default mask of all ones includes that bit, so
// a colourless candy wears down an ordinary blocker, but not one that asks for a colour.
unsigned Bit(M_ItemColor colour) {
    return IsPieceColour(colour) ? 1u << Num(colour) : 1u;
}

/// The kind of blocker on a cell, whether its cell code or its piece says so.
Kind BlockerKind(State code, Ref<ItemManager> piece) {
    // The cell code goes before the piece. Block codes are tested first because they all count as
    // stone; codes from `ColorBomb` on are read as the kind of the same number.
    if (IsBlock(code)) return Kind::Stone;
    if (code >= State::ColorBomb) return As<Kind>(code);
    return piece ? piece->ItemType : Kind::Normal;
}

// The cell does not count itself, so two alike neighbours on one axis make a run of three. They
// may lie on both sides: one to the left and one to the right give 1 + 1 = 2.
bool HasRunThrough(const FaceGrid& faces, Cell cell) {
    const PieceFace& face = faces[cell];
    if (!IsRunColour(face.colour)) return false;
    const auto alike = [&](Cell step) {
        int count = 0;
        for (Cell next = cell + step; OnBoard(next) && faces[next].present && faces[next].colour == face.colour;
             next += step)
            ++count;
        return count;
    };
    return alike({1, 0}) + alike({-1, 0}) >= 2 || alike({0, 1}) + alike({0, -1}) >= 2;
}

}  // namespace

// `WeighColours` has to come first, since `WeighPiece` reads its result. For each cell the layers
// and the blocker add to `direct` before the piece does.
MoveValues::MoveValues(const M_GamePlay& board) : board_(board), faces_(board.finder().Faces()) {
    WeighColours();
    for (Cell cell : kCellsByRow) {
        WeighLayers(cell);
        WeighBlocker(cell);
        if (const Ref<ItemManager> piece = board.ItemPool[cell]) WeighPiece(cell, *piece);
    }
    // Comes after the walk over the cells, because it replaces whatever that gave to the cells of
    // a bomb.
    for (const ColorBombItem& bomb : board.colourBombs.m_ColorBombs) {
        unsigned lit = 0;
        for (M_ItemColor colour : bomb.ColorLefts) lit |= Bit(colour);
        for (Cell cell : Footprint(State::ColorBomb, bomb.Bomb_Pos)) {
            // A direct strike is worth nothing here; only a clear beside it in a colour still left
            // counts. Dropping bit 0 shuts out colourless pieces, and a bomb with no colours left
            // gets an empty mask that nothing matches.
            worth_[cell] = {0, 2 * kRoomWorth + Wanted(Goal::ColorBomb) / 2, lit & ~1u};
        }
    }
}

// The first open slot of that kind decides. Slots count from 1 but `m_Collections` from 0. A goal
// of 10 at a rate of 0.4 gives 30 * (1.5 - 0.2) = 39.
float MoveValues::Wanted(Goal kind) const {
    const GoalSlots& goals = UIHeadManager::Instance->goals;
    for (int slot = 1; slot <= kGoalSlots && kind != Goal::NoCollection; ++slot) {
        if (board_.level().m_Collections[slot - 1] != kind || goals.CollectRate(slot) >= 1) continue;
        const float unit =
            std::clamp(kGoalWorth / static_cast<float>(goals.NeedCount(slot)), kLeastUnitWorth, kMostUnitWorth);
        // The goal that lags counts for more.
        return unit * (1.5f - goals.CollectRate(slot) / 2);
    }
    return 0;
}

// Relies on a colour and its goal having the same number. All of this lands in `colourWorth_`,
// which reaches the cells only through `WeighPiece`.
void MoveValues::WeighColours() {
    const LevelManager& level = board_.level();
    for (int colour = 1; colour <= kColourCount; ++colour) colourWorth_[colour] = Wanted(static_cast<Goal>(colour));
    for (const ExtendAreaCfg& area : level.extendAreas) {
        // The state of an area's first cell stands for the whole area; an area without cells
        // counts as open.
        const bool isClosed = !area.cells.empty() && IsHideId(board_.FloorPool[area.cells.front()]->SquareState);
        if (isClosed) colourWorth_.at(Num(area.needColour)) += 2 * kCounterWorth;
    }
    for (const PieceFace& face : faces_) {
        if (!face.present || !Between(face.kind, Kind::PushRocket_G, Kind::PushRocket_O)) continue;
        // Maps the run of kinds onto colour numbers, `PushRocket_G` being colour 1.
        colourWorth_.at(1 + Num(face.kind) - Num(Kind::PushRocket_G)) += kCounterWorth;
    }
}

// Gives worth to what lies around or under a piece. It goes to `direct` alone, so it counts when
// the cell itself is struck and stays with the cell when pieces are swapped.
void MoveValues::WeighLayers(Cell cell) {
    const SquareManager& square = *board_.FloorPool[cell];
    const State floor = square.SquareState_Down;
    float worth = 0;
    if (square.isFrozen) {
        const float keys = std::max(Wanted(Goal::Key_B), Wanted(Goal::Key_S));
        worth += board_.goldKeys.HasKey(cell) ? keys / 2 : 1;
        if (board_.level().isModPending && IsIce(floor)) worth += 2 * kRoomWorth;
        if (!IsIce(floor)) worth += Wanted(Goal::Cookie);
    }
    if (IsAnyOf(floor, State::BoneCookie1, State::BoneCookie2)) {
        worth += Wanted(Goal::BoneCookie) * (board_.bones.HasBone(cell) ? 0.5f : 0.1f);
    }
    // Under a lock the layers count half, as the lock has to go first: layers worth 15 become 5 +
    // 7.5 = 12.5, and a bare locked cell is worth 5.
    worth_[cell].direct += square.IsInLock() ? kRoomWorth + worth / 2 : worth;
}

// Gives a blocker the same worth for a clear beside it as for a direct strike. `OfClear` counts
// only one of the two.
void MoveValues::WeighBlocker(Cell cell) {
    const SquareManager& square = *board_.FloorPool[cell];
    const Ref<ItemManager> piece = board_.ItemPool[cell];
    const Kind kind = BlockerKind(square.SquareState, piece);
    const auto blocker =
        std::ranges::find_if(kBlockers, [&](const Blocker& b) { return Between(kind, b.first, b.last); });
    // A locked blocker gets nothing here, since `WeighLayers` has already given the lock its
    // worth.
    if (blocker == kBlockers.end() || square.IsInLock()) return;

    const Ref<StoneManager> view = piece ? piece->Get<StoneManager>() : nullptr;
    // Only the head cell carries the worth, so that one gum is not counted again for its other
    // cells.
    if (kind == Kind::TataGum && !board_.tataGums.IsHeadCell(cell)) return;
    // A lamp that is on, or a gem box whose state is false, gets no worth even when its goal is
    // open.
    if (view && ((kind == Kind::Lamp && view->isLampOn) || (blocker->goal == Goal::GemBox && !view->GetGemBoxState())))
        return;

    CellWorth& worth = worth_[cell];
    // A stone whose goal gives 30 is worth 35. A blocker that stays and serves no open goal comes
    // to 0, and `OfClear` then passes over it.
    worth.beside = (blocker->stays ? 0 : kRoomWorth) + std::max(Wanted(blocker->goal), Wanted(blocker->otherGoal));
    worth.direct += worth.beside;
    // The offset from `Stone_G` picks the matching colour from `Color_G` on, so only a clear in
    // that colour counts beside the stone.
    if (blocker->goal == Goal::Stone_G)
        worth.besideColours = Bit(Plus(M_ItemColor::Color_G, Num(kind) - Num(Kind::Stone_G)));
    if (view && kind == Kind::Doughnut && IsPieceColour(view->doughnutColor))
        worth.besideColours = Bit(view->doughnutColor);
}

// Each piece takes one path. `wornDownBy` replaces `beside` but adds to `direct`, which keeps the
// worth of the layers.
void MoveValues::WeighPiece(Cell cell, const ItemManager& piece) {
    CellWorth& worth = worth_[cell];
    const auto wornDownBy = [&](float value) {
        worth.beside = value;
        worth.direct += value;
    };
    if (piece.m_Color == M_ItemColor::Color_specail_Scoreched) return wornDownBy(kRoomWorth);
    switch (piece.ItemType) {
        case Kind::Book:
            if (piece.m_Color == M_ItemColor::Color_Book)
                return wornDownBy(kRoomWorth + Wanted(Goal::Book) + Wanted(Goal::Cream));
            worth.besideColours = Bit(Plus(M_ItemColor::Color_G, Num(piece.m_Color) - Num(M_ItemColor::Color_Book_G)));
            return wornDownBy(kRoomWorth + Wanted(Goal::Book_G));
        // The lower bound of 1 keeps a power of 0 from dividing by zero.
        case Kind::BombBox: return wornDownBy(kBombBoxWorth / static_cast<float>(std::max(1, piece.m_Power)));
        case Kind::BirdEgg: worth.direct += kRoomWorth + Wanted(Goal::BirdEgg) + Wanted(Goal::Item_Dragon); return;
        case Kind::Pudding: worth.direct += kRoomWorth + Wanted(Goal::Pudding); return;
        case Kind::Dragon: worth.piece = Wanted(Goal::Item_Dragon) / 2; return;
        case Kind::Specail: return WeighWayOut(cell, 1, std::max(Wanted(Goal::Specail_P), Wanted(Goal::Specail_B)));
        case Kind::CookieDog: return WeighWayOut(cell, 2, Wanted(Goal::CookieDog));
        case Kind::CookieClown: return WeighWayOut(cell, 1, Wanted(Goal::CookieClown));
        default: break;
    }
    if (!IsPieceColour(piece.m_Color)) return;
    // Kept apart from `direct` because it belongs to the piece and not the cell; `OfSwap` moves it
    // along.
    worth.piece = colourWorth_[Num(piece.m_Color)] * static_cast<float>(piece.m_Power);
    if (piece.isIcing) worth.piece += Wanted(Goal::IceCream);
}

// Spreads the worth over the rows beneath the piece, down to row 0. With a worth of 30, each cell
// gets 10 at width 1 and 7.5 at width 2. The beside share reaches only cells whose `beside` is
// already set when this runs.
void MoveValues::WeighWayOut(Cell cell, int width, float worth) {
    for (Cell below : CellsOfRectangle({cell.x, 0}, width, cell.y)) {
        const float share = worth / static_cast<float>(2 + width);
        worth_[below].direct += share;
        if (worth_[below].beside > 0) worth_[below].beside += share;
    }
}

// Looking only one column right and one row up meets every neighbouring pair once.
std::vector<ValuedSwap> MoveValues::Swaps() const {
    const auto isMovable = [&](Cell cell) {
        return OnBoard(cell) && faces_[cell].present && board_.FloorPool[cell]->CanMove;
    };
    std::vector<ValuedSwap> swaps;
    FaceGrid faces = faces_;
    for (Cell from : kCellsByRow) {
        for (Cell to : {from + Cell{1, 0}, from + Cell{0, 1}}) {
            if (!isMovable(from) || !isMovable(to)) continue;
            std::swap(faces[from], faces[to]);
            const std::optional<float> value = OfSwap(faces, from, to);
            // The copy is shared by all pairs, so each swap has to be undone before the next is
            // tried.
            std::swap(faces[from], faces[to]);
            if (value && board_.swap.CheckTwoItemsCanSwap(from, to)) swaps.push_back({from, to, *value});
        }
    }
    return swaps;
}

// `faces` already has the two pieces exchanged, while `faces_` and `worth_` still describe the
// board before. Empty means that nothing would clear, which is not the same as a value of 0.
std::optional<float> MoveValues::OfSwap(const FaceGrid& faces, Cell from, Cell to) const {
    const ExplosionCode code = CombinationOf(faces[from].kind, faces[to].kind);
    if (code != ExplosionCode::None) return OfCombination(faces, code, from, to);
    if (!HasRunThrough(faces, from) && !HasRunThrough(faces, to)) return {};

    const Matches matches = FindMatches(faces, {from, to}, false);
    float value = OfClear(faces, matches.cells) + OfCarrying(from, to) + OfCarrying(to, from);
    for (const Creation& creation : matches.creations) value += WorthOfSpecial(creation.kind);
    // A piece's own worth goes with it.
    const float moved = worth_[from].piece - worth_[to].piece;
    // `OfClear` credits piece worth by cell, so it reads the old owner's. If a piece worth 30
    // moves to a cell that held 0 and clears there, this adds 30 * (1 - 0). If both cells clear,
    // the terms cancel.
    value += moved * static_cast<float>(Holds(matches.cells, to) - Holds(matches.cells, from));
    return value + kWorthPerRowDown * static_cast<float>(kBoardSize - from.y);
}

// Without a `FiveMarch` the blast is centred on `to`. Two of them clear the whole board; one turns
// every piece of its partner's colour into the partner's kind and sets them all off.
float MoveValues::OfCombination(const FaceGrid& faces, ExplosionCode code, Cell from, Cell to) const {
    if (faces[from].kind != Kind::FiveMarch && faces[to].kind != Kind::FiveMarch)
        return OfClear(faces, BlastArea(code, to));
    if (code == ExplosionCode::FiveFive) return OfClear(faces, {kCellsByRow.begin(), kCellsByRow.end()});

    const PieceFace& partner = faces[faces[from].kind == Kind::FiveMarch ? to : from];
    FaceGrid turned = faces;
    const CellList cells = CellsOfColour(partner.colour);
    for (Cell cell : cells) {
        // Line pieces alternate by column: even columns become `FourMarch_Row`, odd ones keep the
        // partner's own kind.
        turned[cell].kind = IsLinePiece(partner.kind) && cell.x % 2 == 0 ? Kind::FourMarch_Row : partner.kind;
    }
    return OfClear(turned, cells);
}

float MoveValues::OfStrike(const CellList& cells) const {
    return OfClear(faces_, cells);
}

// Works in two passes: the first grows the list with every cell that blasts reach, the second adds
// up worths. `struck` lets each cell in once, which ends the chain and keeps worths from counting
// twice.
float MoveValues::OfClear(const FaceGrid& faces, CellList cells) const {
    CellSet struck;
    std::erase_if(cells, [&](Cell cell) { return !struck.Add(cell); });
    // Goes by index because the list grows inside the loop, which could invalidate iterators.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!faces[cells[i]].present || board_.FloorPool[cells[i]]->SquareState_Top == State::Lock1) continue;
        for (Cell cell : BlastArea(CodeOf(faces[cells[i]].kind), cells[i])) {
            if (struck.Add(cell)) cells.push_back(cell);
        }
    }

    float value = 0;
    int withoutJam = 0;
    bool carriesJam = false;
    for (Cell cell : cells) {
        const SquareManager& square = *board_.FloorPool[cell];
        // Counts even where there is no piece or a lock holds it; the piece's own worth, below,
        // needs a free piece.
        value += worth_[cell].direct;
        if (!faces[cell].present || square.IsInLock()) continue;
        value += worth_[cell].piece;
        if (!IsCandy(faces[cell].kind)) continue;
        value += 1;
        carriesJam |= IsJam(square.SquareState_Down);
        withoutJam += square.SquareState_Down == State::Normal;
        for (Cell beside : Neighbours(cell)) {
            const bool counts = OnBoard(beside) && worth_[beside].beside > 0 &&
                                (worth_[beside].besideColours & Bit(faces[cell].colour));
            // A blocker already struck, or beside two cleared candies, is not added again. It does
            // not join `cells`, so no chain runs on from it.
            if (counts && struck.Add(beside)) value += worth_[beside].beside;
        }
    }
    // Waits for the end because the one candy on jam may come last. With one candy on jam and two
    // on normal floor, a jam worth 30 adds 60.
    return value + (carriesJam ? static_cast<float>(withoutJam) * Wanted(Goal::Jam) : 0);
}

// Each row down is worth 50 / 3, about 16.7, and reaching a column with an exit as much as two
// rows. Moving up or leaving such a column costs the same.
float MoveValues::OfCarrying(Cell from, Cell to) const {
    if (!IsAnyOf(faces_[from].kind, Kind::Specail, Kind::CookieClown)) return 0;
    const auto hasExit = [&](int x) { return std::ranges::count(board_.refill.m_DropPoses, x, &Cell::x); };
    return kMostUnitWorth / 3 * static_cast<float>(from.y - to.y + 2 * (hasExit(to.x) - hasExit(from.x)));
}

CellList MoveValues::CellsOfColour(M_ItemColor colour) const {
    CellList cells;
    for (Cell cell : kCellsByRow) {
        if (faces_[cell].present && faces_[cell].colour == colour) cells.push_back(cell);
    }
    return cells;
}

}  // namespace quintaro
