/*
 * Chooses the cells at which a launch aims. ChooseSkillTargets first has the shared TargetFinder
 * rebuild the candidate list for the skill kind and then draws from it, so a refresh has to
 * precede the draws. Green launches also weigh the length of the chain and order their cells for
 * the bouncing ball. Violet ones prefer cells that advance an unfinished goal, which
 * IsSkillCollectTarget decides by looking at the square and then the piece.
 */
#include "level/skill/skill_targets.h"

#include <algorithm>

#include "board/blockers/ice_bears.h"
#include "board/blockers/stone_manager.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/target_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"
#include "level/hud/goal_slots.h"
#include "level/rules/level_manager.h"

namespace quintaro {
namespace {

TargetFinder& Finder() {
    return MarchManager::Instance->targets;
}

/// The cells that `count` calls of `draw` find.
template <class Draw>
std::vector<Cell> Drawn(int count, Draw draw) {
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) {
        // A draw that finds nothing is skipped, so the result can be shorter than `count`, or
        // empty. Callers must go by its size.
        if (const std::optional<Cell> cell = draw()) cells.push_back(*cell);
    }
    return cells;
}

/// The longer a chain of green launches, the likelier a draw avoids making a match, so that the chain dies down.
bool AvoidsMatch(int chainLength) {
    // The upper bound is exclusive. A chain of 3 draws from 0 to 5 and avoids a match in 2 of 6
    // cases, a chain of 5 in 2 of 4, and from 7 on it does so in all of them. The max keeps the
    // range from becoming empty in long chains.
    return chainLength >= 3 && Random::Range(0, std::max(1, 9 - chainLength)) < 2;
}

/// Orders the cells so that each hop of the green ball is as long as it can be.
std::vector<Cell> ByLongestHops(std::vector<Cell> cells, Vec3 from) {
    for (auto next = cells.begin(); next != cells.end(); ++next) {
        // Picks the farthest of the cells not yet placed, seen from the last landing. This is a
        // greedy choice, hop by hop, and not a search for the longest path overall.
        const auto farthest = std::ranges::max_element(
            next, cells.end(), {}, [from](Cell cell) { return glm::distance(from, WorldPosition(cell)); });
        // Brings the chosen cell to `next` and moves those before it back by one, so no cell is
        // lost or doubled.
        std::rotate(next, farthest, farthest + 1);
        from = WorldPosition(*next);
    }
    return cells;
}

std::vector<Cell> GreenTargets(int count, int chainLength, Vec3 start) {
    Finder().refreshNormalItemList(M_ItemColor::Color_G);
    const auto draw = [chainLength] {
        return AvoidsMatch(chainLength) ? Finder().FindANormalItemExceptMarch(M_ItemColor::Color_G)
                                        : Finder().FindANormalItem();
    };
    return ByLongestHops(Drawn(count, draw), start);
}

bool HelpsAGoal(Cell cell) {
    const GoalSlots& goals = UIHeadManager::Instance->goals;
    for (int slot = 1; slot <= GoalSlots::kCount; ++slot) {
        // Slots count from 1 but m_Collections from 0. A goal already met, say 10 of 10, no longer
        // attracts the skill.
        const Collections kind = LevelManager::Instance->m_Collections[slot - 1];
        if (goals.OwnCount(slot) < goals.NeedCount(slot) && IsSkillCollectTarget(kind, cell)) return true;
    }
    return false;
}

std::vector<Cell> VioletTargets(int count) {
    Finder().RefreshSkillBlocksItemList();
    std::vector<Cell> helpful;
    std::ranges::copy_if(kCellsByColumn, std::back_inserter(helpful), HelpsAGoal);
    return Drawn(count, [&helpful]() -> std::optional<Cell> {
        // Takes over when the helpful cells run out: with two of them and three balls, the third
        // draw comes from the finder's list, which was refreshed above for this case.
        if (helpful.empty()) return Finder().FindABlockItemWithColor(M_ItemColor::Color_V);
        const auto picked = helpful.begin() + Random::Range(0, SizeOf(helpful));
        const Cell cell = *picked;
        // Erased so that two balls of one launch do not pick the same helpful cell.
        helpful.erase(picked);
        return cell;
    });
}

/// Whether the piece keeps a collectable of this kind from falling: it lies under one, or is one in a lock.
bool HoldsUp(M_ItemType collectable, const ItemManager& piece, const SquareManager& square) {
    if (piece.ItemType == collectable) return square.IsInLock();
    const Ref<ItemManager> above = M_GamePlay::Instance->CheckGetItem(Towards(square.cell, Forward::Up));
    return above && above->ItemType == collectable;
}

bool CountsByColour(Collections goal) {
    using enum Collections;
    return Between(goal, Item_G, Item_Bless) || Between(goal, Book_G, Book_O) || Between(goal, Stone_G, Stone_O) ||
           IsAnyOf(goal, Specail_B, Item_Multy, Book, Donut, ColorBomb, DeriveBox, Macaroon, CookieClown, Item_Hen);
}

bool PieceHelps(Collections goal, const ItemManager& piece, const SquareManager& square) {
    using Kind = M_ItemType;
    const Kind kind = piece.ItemType;
    // Fetched on demand, because the StoneManager is wanted for a few kinds only. The cases below
    // check the kind before they use it.
    const auto view = [&piece] { return piece.Get<StoneManager>(); };
    switch (goal) {
        using enum Collections;
        case Specail_P: return HoldsUp(Kind::Specail, piece, square);
        case CookieDog: return HoldsUp(Kind::CookieDog, piece, square);
        case Item_Dragon: return kind == Kind::BirdEgg || piece.m_Color == M_ItemColor::Color_Dragon3;
        case Cookie: return square.SquareState_Down == M_SquareState::Cookie1;
        case PearlShell: return kind == Kind::PearlShell && view()->isShellOpen;
        case IceCream: return piece.m_Color == M_ItemColor::Color_IceCream || piece.isIcing;
        case Bottle_Item: return square.SquareState == M_SquareState::SantaGift;
        case BirdEgg:
        case Doughnut:
        case Jelly:
        case CookieMaker:
        case IceBlock:
        // Reads the goal's number as a piece type, so both enums must give these six names the
        // same values.
        case TataGum: return kind == As<Kind>(goal);
        case GemBox: return IsAnyOf(kind, Kind::GemBoxClose, Kind::GemBoxOpen) && view()->GetGemBoxState();
        case Lamp: return kind == Kind::Lamp && !view()->isLampOn;
        case Cream: return kind == Kind::CreamBox;
        case GopherCandy: return kind == Kind::GopherBaseCandy;
        case AccBottle_Item: return IsAnyOf(kind, Kind::AccSantaGift1, Kind::AccSantaGift2);
        case Color_Bomb: return kind == Kind::ColorBomb;
        // Compares the bare numbers of colour and goal. CountsByColour comes first to keep out
        // goals whose number might match a colour by chance.
        default: return CountsByColour(goal) && Num(piece.m_Color) == Num(goal);
    }
}

}  // namespace

bool IsSkillCollectTarget(Collections goal, Cell cell) {
    const M_GamePlay& board = *M_GamePlay::Instance;
    const Ref<SquareManager> square = board.CheckGetSquare(cell);
    if (!square) return false;
    // Keys and ice bears are judged by the square, before the piece is looked up, so a cell
    // without a piece can count for them.
    if (IsAnyOf(goal, Collections::Key_B, Collections::Key_S)) return square->isFrozen;
    if (goal == Collections::Big_Col_IceBear) {
        return board.iceBears.IceBear_IsIce(cell) &&
               Between(square->SquareState, M_SquareState::Big_Col_IceBear, M_SquareState::Small_Col_IceBear);
    }
    const Ref<ItemManager> piece = board.CheckGetItem(cell);
    return piece && PieceHelps(goal, *piece, *square);
}

std::vector<Cell> ChooseSkillTargets(M_CollegeSkillIndex kind, int count, int chainLength, Vec3 start) {
    switch (kind) {
        using enum M_CollegeSkillIndex;
        case Skill_0_BlessItem:
            Finder().RefreshBlessTargetList();
            return Drawn(count, [] { return Finder().FindABlessTargetPos(); });
        case Skill_1_PositiveCreate: return GreenTargets(count, chainLength, start);
        case Skill_15_CleanThreeBlock: return VioletTargets(count);
        default:
            // Serves the skills that make a special piece, which take their target from the
            // finder's normal items whatever the length of the chain.
            Finder().refreshNormalItemList(M_ItemColor::Color_Null);
            return Drawn(count, [] { return Finder().FindANormalItem(); });
    }
}

}  // namespace quintaro
