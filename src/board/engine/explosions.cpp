/*
 * Fires special pieces and carries each blast on to what it strikes. Fire() lets a piece go off
 * once, GoOff() shows and scores it, and after a short delay doMultyExplosionInList() strikes the
 * cells: ordinary victims leave the grid at once, while struck specials are scheduled to fire in
 * their turn. doMultyExplosionInList_Part2() then removes the victims from the centre outwards.
 * Delayed calls link these stages, so a count of explosionCount is raised before each wait and
 * released when the work is handed on or done, which keeps the refill back meanwhile.
 */
#include "board/engine/explosions.h"

#include "board/blockers/doughnuts.h"
#include "board/blockers/jam.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/colour_clear.h"
#include "board/engine/explosion_looks.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/strike_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/score_colours.h"
#include "engine/engine.h"
#include "level/hud/score_manager.h"
#include "level/rules/level_manager.h"
#include "level/rules/score.h"

namespace quintaro {

namespace {

using Code = ExplosionCode;

constexpr float kStrikeDelay = 0.01f;
// A special four cells from the origin goes off after 4 * 0.05625 = 0.225 seconds.
constexpr float kChainSecondsPerCell = 0.05625f;
constexpr float kRemovalSecondsPerCell = 0.125f;
/// A five-match piece is slower to go off, and a flier slower to leave.
constexpr float kSlowStartSeconds = 0.2f;
constexpr float kFiveHandOverSeconds = 0.9f;
/// The longest that a blast keeps the refill waiting for ordinary pieces.
constexpr float kLongestHold = 0.1f;

/// The points of a blast that scores as a whole; 0 for one that scores each piece it removes.
int FixedPoints(Code code) {
    return code == Code::Cross ? 600 : code == Code::CrossCross ? 1500 : 0;
}

/// How many special pieces a firing counts as for the tasks.
int SpecialsUsed(Code code) {
    if (code == Code::Flier) return 0;
    // Relies on the order of the codes: those below FiveFive count as one special and the rest as
    // two, with FiveNormal as the exception.
    return code < Code::FiveFive || code == Code::FiveNormal ? 1 : 2;
}

}  // namespace

/// What one firing has struck.
struct Explosions::Blast {
    struct Victim {
        Ref<ItemManager> piece;
        Cell cell;
    };

    Code code;
    Cell origin;
    Ref<ItemManager> fired;
    // Pieces taken off the grid that are still to be removed.
    std::vector<Victim> victims{};
    // Everything struck, including bare squares and specials that fire later; it goes to
    // checkCleanBlock().
    CheckList hits{};
    // Sum and number of the cells taken off, for the centre from which the removal spreads.
    Vec2 cellSum{0, 0};
    int cellCount = 0;
};

// The list is passed by value, so the entries survive when a strike clears the finder's own list.
void Explosions::doMultyExplosion() {
    doMultyExplosion(owner().finder().m_MultyExplosionList);
}

void Explosions::doMultyExplosion(const ExplosionEntry& entry) {
    Fire(entry);
    // Released only after Fire(), which has raised a count of its own if the piece went off. The
    // total goes from 1 to 2 and back to 1, so it does not touch zero between the two.
    owner().ReleaseExplosionCount();
}

void Explosions::doMultyExplosion(std::vector<ExplosionEntry> entries) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) Fire(*entry);
    owner().ReleaseExplosionCount();
}

void Explosions::FireFrom(Ref<ItemManager> standIn, ExplosionEntry entry) {
    // Takes this cell's entry off the finder's list, so that the form without arguments cannot
    // fire it as well.
    std::erase_if(owner().finder().m_MultyExplosionList,
                  [&](const ExplosionEntry& listed) { return listed.cell == entry.cell; });
    AddUnique(entry.struck, entry.cell);
    // With a null piece, StrikeCell() has no fired piece to pass over, so the occupant of the cell
    // can chain or be removed.
    GoOff(entry, standIn->m_Color, nullptr);
    owner().ReleaseExplosionCount();
}

void Explosions::Rearm(Ref<ItemManager> piece) {
    std::erase(m_ExploedItems, piece);
}

void Explosions::JumpTL_PlayExplodeEffectAtPos(Cell cell) {
    ShowJumpExplosion(cell);
}

// The piece is looked up now because a chained entry has been waiting and its cell may have
// changed. If the cell is empty or the piece has fired before, nothing happens and no count is
// raised.
void Explosions::Fire(const ExplosionEntry& entry) {
    const Ref<ItemManager> piece = owner().ItemPool[entry.cell];
    std::erase_if(m_ExploedItems, [](Ref<ItemManager> fired) { return !fired; });
    if (piece && AddUnique(m_ExploedItems, piece)) GoOff(entry, piece->m_Color, piece);
}

void Explosions::GoOff(const ExplosionEntry& entry, M_ItemColor colour, Ref<ItemManager> piece) {
    M_GamePlay& board = owner();
    if (ShowExplosion(entry.code, entry.cell, colour)) {
        LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Item_Multy, SpecialsUsed(entry.code));
    }
    if (const int points = FixedPoints(entry.code)) {
        board.level().score.addScore(points, WorldPosition(entry.cell), kScoreSeconds,
                                     Common_Expand::getScoreColor(colour));
    }
    // Covers the strike delay and all that follows, until doMultyExplosionInList_Part2() releases
    // it.
    board.RaiseExplosionCount();
    delayCall(this, kStrikeDelay, [this, piece, entry] { doMultyExplosionInList(piece, entry); });
    board.jam.Jam_OnMultyExplosion(entry);
}

void Explosions::doMultyExplosionInList(Ref<ItemManager> fired, const ExplosionEntry& entry) {
    M_GamePlay& board = owner();
    MarchManager& finder = board.finder();
    Blast blast{entry.code, entry.cell, fired};
    // On a creation cell the fired piece waits to be replaced by the new special.
    if (fired && !Holds(finder.m_ItemPoint_All, entry.cell)) {
        TakeOffGrid(blast, fired, entry.cell);
        if (fired->ItemType == M_ItemType::FiveMarch) {
            // The colour clear takes the piece over, so this blast must not remove it as well. Its
            // cell stays in cellSum and still counts towards the centre.
            blast.victims.clear();
            board.colourClear.StartStruckFive(fired, entry.cell);
        }
    }

    for (Cell cell : entry.struck) AddOnce(finder.m_wholeMarch, cell);
    finder.m_MultyExplosionMarch.clear();
    finder.m_MultyExplosionList.clear();
    for (Cell cell : entry.struck) StrikeCell(blast, cell);

    // The count raised in GoOff() stays up through the longer wait of a five-match piece.
    if (entry.code != Code::Five) return doMultyExplosionInList_Part2(blast);
    delayCall(this, kFiveHandOverSeconds, [this, blast] { doMultyExplosionInList_Part2(blast); });
}

void Explosions::StrikeCell(Blast& blast, Cell cell) {
    M_GamePlay& board = owner();
    const Ref<ItemManager> piece = board.ItemPool[cell];
    if (!piece) {
        // Some squares can be struck without a piece on them; their state is then reported as an
        // item type.
        const M_SquareState code = board.FloorPool[cell]->SquareState;
        if (IsStruckWithoutPiece(code) && code != M_SquareState::CocoField) {
            blast.hits.push_back({cell, As<M_ItemType>(code)});
        }
        return;
    }

    blast.hits.push_back({cell, piece->ItemType, piece->m_Color});
    if (IsCandy(piece->ItemType)) board.colourBombs.CheckBombColorClean({cell}, piece->m_Color);
    board.effects().doughnuts.Doughnut_CheckMarkPreproc(piece);
    // Reached when the fired piece has stayed on a creation cell. It is reported as hit, but
    // neither chained nor removed.
    if (piece == blast.fired) return;

    StrikeFinder& strikes = board.finder().strikes;
    // A struck special stays on the grid until it fires itself, and doMultyExplosion() releases
    // the count raised here. A five-match piece four cells away waits 0.225 + 0.2 = 0.425 seconds.
    if (const std::optional<ExplosionEntry> chained = strikes.checkMultyExplosion(piece, cell)) {
        const float delay = glm::distance(ToVec2(blast.origin), ToVec2(cell)) * kChainSecondsPerCell +
                            (chained->code == Code::Five ? kSlowStartSeconds : 0);
        board.RaiseExplosionCount();
        delayCall(this, delay, [this, entry = *chained] { doMultyExplosion(entry); });
    } else if (strikes.GoesToRemoval(*piece, cell) && !Holds(board.finder().m_ItemPoint_All, cell)) {
        TakeOffGrid(blast, piece, cell);
    }
}

// Only the grid lets go of the piece here. The piece itself is removed later, so its cell can be
// refilled while it still shows.
void Explosions::TakeOffGrid(Blast& blast, Ref<ItemManager> piece, Cell cell) {
    blast.victims.push_back({piece, cell});
    blast.cellSum += ToVec2(cell);
    ++blast.cellCount;
    // After the strike delay another piece may stand on the cell, and that one must stay.
    if (owner().ItemPool[cell] == piece) owner().SetItemPoolNull(cell);
    ScoreManager::Instance->addCombos();
}

void Explosions::doMultyExplosionInList_Part2(const Blast& blast) {
    M_GamePlay& board = owner();
    // Victims at (2, 5), (3, 5) and (4, 5) give the centre (3, 5): the middle one goes at once and
    // the outer two after 0.125 seconds. Without victims the origin serves.
    const Vec2 centre =
        blast.cellCount > 0 ? blast.cellSum / static_cast<float>(blast.cellCount) : ToVec2(blast.origin);
    const bool scoresEach = FixedPoints(blast.code) == 0;
    const bool isSlow = IsAnyOf(blast.code, Code::Five, Code::Flier);

    float hold = 0;
    for (const Blast::Victim& victim : blast.victims) {
        const Cell cell = victim.cell;
        const float delay =
            glm::distance(ToVec2(cell), centre) * kRemovalSecondsPerCell + (isSlow ? kSlowStartSeconds : 0);
        // A flier empties its cell once more as it takes off, so nothing may have fallen into it by then.
        const bool holdsOn =
            blast.code == Code::Flier || (std::max(cell.x, cell.y) > kMiddleCell && board.FloorPool[cell]->isLock);
        // An ordinary piece two cells out is removed after 0.25 seconds but holds the refill for
        // only 0.1. With a flier it goes after 0.45 seconds and holds for 0.46, just past its
        // removal.
        hold = std::max(hold, holdsOn ? delay + kStrikeDelay : std::min(delay, kLongestHold));
        // Keeps IsSpreading() true for removals that outlast the hold.
        ++doomedPieces_;
        delayCall(this, delay, [this, victim, scoresEach] {
            --doomedPieces_;
            owner().effects().removal.removeItem(victim.piece, victim.cell, scoresEach);
        });
    }
    // The hits are reported at once, without waiting for the removals.
    board.effects().removal.checkCleanBlock(blast.hits, {.centre = centre, .code = blast.code});
    delayCall(this, hold, [this] { owner().ReleaseExplosionCount(); });
}

}  // namespace quintaro
