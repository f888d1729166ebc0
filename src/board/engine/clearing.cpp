/*
 * Carries out a clear on the cells that the match finder has listed. destroyAndCreatNewItems hands
 * over to the colour clear, fires a swapped pair or starts doOrderExplosions, which scores each
 * group and works through its pairs. A pair is either gathered into a cell where a new special is
 * due or cleared piece by piece, and its hits then go to the blockers in one list. gathered_ lasts
 * for the whole clear and keeps later pairs from taking a cell already gathered into.
 */
#include "board/engine/clearing.h"

#include "board/blockers/extension_areas.h"
#include "board/blockers/jam.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/push_rockets.h"
#include "board/effects/convergence.h"
#include "board/effects/goal_flights.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/special_flights.h"
#include "board/engine/board_boosters.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/colour_clear.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/piece_swap.h"
#include "board/engine/special_maker.h"
#include "board/engine/strike_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/tuning/score_colours.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "level/hud/score_manager.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_manager.h"
#include "level/rules/score.h"

namespace quintaro {

namespace {

constexpr float kRefillAfterMatchSeconds = 0.1f;
constexpr float kRefillAfterBlastSeconds = 0.3f;
constexpr float kGatheredFlightDelay = 0.4f;
constexpr float kDragonGrowSeconds = 0.5f;
constexpr float kDragonLeavesSeconds = 1.5f;
constexpr int kHighestSoundCombo = 9;
constexpr int kSmallestScoringGroup = 3;
constexpr int kGroupPointsFactor = 10;

// The list must not be empty, as the sum is divided by its size. Cells (2,3) and (3,3) give
// (2.5,3), a point between them.
Vec2 MeanOf(const CellList& cells) {
    Vec2 sum{0, 0};
    for (Cell cell : cells) sum += ToVec2(cell);
    return sum / static_cast<float>(cells.size());
}

}  // namespace

/// A pair on its way into one creation cell.
struct Clearing::Gathering {
    Cell creation;
    Ref<ItemManager> centre;
    int icedPieces = 0;
    // Sum of each piece's power above 1, so powers 1, 1 and 3 give 2.
    int extraPower = 0;
    bool hasDragon = false;
    /// The piece on the creation cell was a special, and fired.
    bool centreFired = false;
    /// The cells that charge colour bombs.
    CellList freed{};
};

void Clearing::destroyAndCreatNewItems(SpecialDestroyMode mode) {
    M_GamePlay& board = owner();
    MarchManager& finder = board.finder();
    CellList& colourCells = board.colourClear.m_FiveMarchMultyExploList;
    // This one count stands for the clear itself; doOrderExplosions gives it back after its last
    // group.
    board.SetExplosionCount(1);
    gathered_.clear();
    colourCells.clear();

    if (std::exchange(finder.isExchangeMarch, false)) {
        colourCells = finder.strikes.checkExchangeExplosion(board.swap.last);
        // The colour clear takes over here, so the state change and the wait below are skipped.
        if (!colourCells.empty()) return board.colourClear.doFiveMarchExpolosin();
        board.explosions.doMultyExplosion();
    } else if (board.colourClear.isToolFiveMarch) {
        colourCells = board.boosters.m_toolDestryItem;
        return board.colourClear.doFiveMarchExpolosin();
    } else {
        StartRoutine(doOrderExplosions(finder.m_AllOrderExplosionPairs, mode));
    }
    board.ChangeState(M_GameState::waitToCreateNew);
    // Any listed special explosion makes the refill wait 0.3 seconds instead of 0.1.
    board.waitTime = finder.m_MultyExplosionList.empty() ? kRefillAfterMatchSeconds : kRefillAfterBlastSeconds;
}

// Takes the groups by value because the routine pauses between them, and the finder's own list
// could change meanwhile. A harvest gets no group score and pauses after each pair as well.
Routine Clearing::doOrderExplosions(std::vector<OrderGroup> groups, SpecialDestroyMode mode) {
    M_GamePlay& board = owner();
    scoreColour_ = Vals::Inst()._floatScoreColors.at(0);
    for (const OrderGroup& group : groups) {
        if (!board.isHarvest) ScoreGroup(group, mode);
        for (const CellList& pair : group) {
            if (mode != SpecialDestroyMode::FromTool) board.jam.Jam_OnOrderExplosion(pair);
            doPairExplosionInOrderGroup(pair, mode);
            if (board.isHarvest) co_await Seconds(Random::Range(0.05f, 0.1f));
        }
        co_await NextFrame();
    }
    board.ReleaseExplosionCount();
}

void Clearing::ScoreGroup(const OrderGroup& group, SpecialDestroyMode mode) {
    M_GamePlay& board = owner();
    CellList cells;
    for (const CellList& pair : group) cells.insert(cells.end(), pair.begin(), pair.end());
    for (Cell cell : cells) {
        if (const Ref<ItemManager> piece = board.CheckGetItem(cell)) {
            // The last piece found decides the colour; if no cell holds a piece, the colour set
            // earlier stays.
            scoreColour_ = Common_Expand::getScoreColor(piece->m_Color);
        }
    }
    const int count = SizeOf(cells);
    if (count < kSmallestScoringGroup) return;

    if (mode == SpecialDestroyMode::FromJumpTL) scoreColour_ = Vals::Inst()._jumpTlScoreColor;
    // The points appear at the first creation cell of the group, or at the mean of its cells if it
    // has none.
    const auto creation = std::ranges::find_first_of(cells, board.finder().m_ItemPoint_All);
    const Vec2 place = creation == cells.end() ? MeanOf(cells) : ToVec2(*creation);
    // Three cells give 3 * 2 * 10 = 60 points, five give 5 * 4 * 10 = 200.
    board.level().score.addScore(count * (count - 1) * kGroupPointsFactor, WorldPosition(place), kScoreSeconds,
                                 scoreColour_);
}

void Clearing::doPairExplosionInOrderGroup(const CellList& pair, SpecialDestroyMode mode) {
    M_GamePlay& board = owner();
    board.soundCombo = std::min(board.soundCombo + 1, kHighestSoundCombo);

    CheckList hits;
    HitSource source{.centre = MeanOf(pair), .mode = mode};
    // A creation cell is gathered into once per clear. A second pair that shares it finds it in
    // gathered_ and, unless it has another creation cell, is cleared as a plain pair.
    const auto creation = std::ranges::find_if(
        pair, [&](Cell cell) { return Holds(board.finder().m_ItemPoint_All, cell) && !Holds(gathered_, cell); });
    if (creation != pair.end() && board.ItemPool[*creation]) {
        source.centre = ToVec2(*creation);
        GatherInto(*creation, pair, hits);
    } else {
        ClearPlainPair(pair, mode, hits);
    }
    // Called after the whole pair is handled, so the blockers get all its hits together with one
    // centre.
    board.effects().removal.checkCleanBlock(hits, source);
}

bool Clearing::IsCreationCell(Cell cell) const {
    return Holds(owner().finder().m_ItemPoint_All, cell) || Holds(gathered_, cell);
}

void Clearing::GatherInto(Cell creation, const CellList& pair, CheckList& hits) {
    M_GamePlay& board = owner();
    // The centre piece and its colour are read before the loop, which may fire or move pieces.
    Gathering gathering{creation, board.ItemPool[creation]};
    const M_ItemColor colour = gathering.centre->m_Color;
    for (Cell cell : pair) {
        const Ref<ItemManager> piece = board.CheckGetItem(cell);
        // Two pairs can share a cell, and the other's special must survive.
        if (!piece || (cell != creation && Holds(gathered_, cell))) continue;
        // Noted before GatherPiece, which can empty the slot, so the hit tells what stood there.
        hits.push_back({cell, piece->ItemType, piece->m_Color});
        GatherPiece(gathering, piece, cell);
    }
    gathered_.push_back(creation);
    board.effects().layerHits.checkSquare(creation);
    // A pair with a dragon makes no special: the group counts, the goal flights and the bomb
    // charge below are all skipped.
    if (gathering.hasDragon) return GrowDragon(gathering.centre, creation);

    // Iced and plain pieces fly in separate batches. Of four pieces with one iced, pushRockets
    // counts 4, extendAreas counts 3, and the flights carry 1 and 3.
    const int plainPieces = SizeOf(pair) - gathering.icedPieces;
    board.pushRockets.CountGroup(colour, creation, SizeOf(pair));
    board.extendAreas.CountGroup(colour, creation, plainPieces);
    if (Between(colour, M_ItemColor::Color_G, M_ItemColor::Color_Bless)) {
        const Template& piece = board.level().rates.CertainItem(Num(colour) - 1);
        GoalFlights& flights = board.effects().flights;
        flights.CreateAndCollectItem(piece, creation, gathering.icedPieces, kGatheredFlightDelay, gathering.extraPower,
                                     true);
        flights.CreateAndCollectItem(piece, creation, plainPieces, kGatheredFlightDelay, gathering.extraPower, false);
        board.RaiseExplosionCount();
        StartRoutine(board.specials.CreateMultyItems(creation, gathering.centre, gathering.centreFired));
    }
    board.colourBombs.CheckBombColorClean(gathering.freed, colour);
}

void Clearing::GatherPiece(Gathering& gathering, Ref<ItemManager> piece, Cell cell) {
    M_GamePlay& board = owner();
    MoveEffectManager& effects = board.effects();
    const bool isCentre = cell == gathering.creation;
    Task_NormalItem(*piece);
    gathering.icedPieces += piece->isIcing;
    gathering.extraPower += piece->m_Power - 1;
    gathering.hasDragon |= piece->ItemType == M_ItemType::Dragon;
    // Asked before the branches below touch the cell, so a cell that can't move at this moment
    // doesn't charge the bombs.
    if (board.FloorPool[cell]->CanMove) gathering.freed.push_back(cell);

    if (const std::optional<ExplosionEntry> entry = board.finder().strikes.checkMultyExplosion(piece, cell)) {
        // Passed on to CreateMultyItems, which has to know that the centre went off.
        gathering.centreFired |= isCentre;
        board.RaiseExplosionCount();
        board.explosions.doMultyExplosion(*entry);
    } else if (isCentre) {
        // The centre's slot is not emptied here, even without a lock, because the new special or
        // the grown dragon needs the piece.
        effects.layerHits.tryCleanLock(cell);
        // A dragon of this colour doesn't converge; GrowDragon sends it away.
        if (piece->m_Color == M_ItemColor::Color_Dragon3) return;
        board.RaiseExplosionCount();
        effects.convergence.convergeTo(piece, cell, cell, true,
                                       board.finder().CreationAt(cell) == M_ItemType::FiveMarch);
    } else if (!effects.layerHits.tryCleanLock(cell)) {
        // Reached only if no lock took the hit; a locked piece stays in its slot.
        effects.convergence.convergeTo(piece, gathering.creation, cell, false, false);
        board.SetItemPoolNull(cell);
    }
}

void Clearing::GrowDragon(Ref<ItemManager> dragon, Cell cell) {
    M_GamePlay& board = owner();
    if (dragon->m_Color == M_ItemColor::Color_Dragon3) {
        board.effects().specialFlights.DragonCollect(dragon, kDragonLeavesSeconds);
        // The slot is freed at once, although the dragon takes off 1.5 seconds later.
        board.SetItemPoolNull(cell);
    }
    dragon->DragonLevelUp();
    // Keeps the count raised for the half second of growth; the delayed call gives it back.
    board.RaiseExplosionCount();
    delayCall(this, kDragonGrowSeconds, [this] { owner().ReleaseExplosionCount(); });
}

void Clearing::ClearPlainPair(const CellList& pair, SpecialDestroyMode mode, CheckList& hits) {
    M_GamePlay& board = owner();
    StrikeFinder& strikes = board.finder().strikes;
    // Removal takes two passes: the first empties the slots, the second removes the pieces. A
    // special that fires later in the first pass thus finds the earlier slots empty.
    std::vector<std::pair<Ref<ItemManager>, Cell>> removals;
    for (Cell cell : pair) {
        // Must come before the pools are read, since a pair can name a cell outside the board.
        if (!OnBoard(cell)) continue;
        const Ref<ItemManager> piece = board.ItemPool[cell];
        if (!piece) {
            const M_SquareState code = board.FloorPool[cell]->SquareState;
            // With no piece to hit, the square's own code is passed as the kind, so macaroons and
            // gum chains still take the hit. Other empty cells count only for a FromJumpTL clear.
            if (IsAnyOf(code, M_SquareState::Macaroon, M_SquareState::TataGum)) {
                hits.push_back({cell, As<M_ItemType>(code)});
            } else if (mode == SpecialDestroyMode::FromJumpTL) {
                hits.push_back({cell, M_ItemType::JumpTL});
            }
            continue;
        }
        hits.push_back({cell, piece->ItemType, piece->m_Color});
        // The hit on a gathered cell is still reported, but its piece must stay for the special.
        if (Holds(gathered_, cell)) continue;
        if (strikes.checkMultyExplosion(piece, cell)) {
            // The bombs are charged before the blast, which may change the cell.
            if (board.FloorPool[cell]->CanMove) board.colourBombs.CheckBombColorClean({cell}, piece->m_Color);
            board.RaiseExplosionCount();
            board.explosions.doMultyExplosion();
        } else if (strikes.GoesToRemoval(*piece, cell) && !IsCreationCell(cell)) {
            removals.emplace_back(piece, cell);
            board.SetItemPoolNull(cell);
            ScoreManager::Instance->addCombos();
        }
    }

    for (const auto& [piece, cell] : removals) {
        // Read before removeItem, which may change whether the cell can move.
        const bool isFree = board.FloorPool[cell]->CanMove;
        board.effects().removal.removeItem(piece, cell);
        if (isFree) board.colourBombs.CheckBombColorClean({cell}, piece->m_Color);
    }
}

}  // namespace quintaro
