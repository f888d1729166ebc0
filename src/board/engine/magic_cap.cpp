// The magic cap's way of clearing a colour: a bolt to each piece, and then one piece after another.

#include "board/blockers/layer_hits.h"
#include "board/blockers/strike.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/board_boosters.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/colour_clear.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/engine/harvest.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/strike_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/util/clip_names.h"
#include "engine/engine.h"
#include "level/boosters/booster_effect.h"
#include "level/hud/score_manager.h"

namespace quintaro {

namespace {

constexpr float kRefillDelay = 0.1f;
/// Up to this many bolts leave at leisure; more follow each other faster.
constexpr int kFewBolts = 8;

// Nine bolts or more are spaced by 0.05 plus a share that shrinks with their number: 10 bolts give
// 0.055 seconds, while 8 still give 0.1.
float BoltSpacing(int bolts) {
    return bolts > kFewBolts ? 0.05f / static_cast<float>(bolts) + 0.05f : 0.1f;
}

}  // namespace

void ColourClear::StartMagicCap() {
    const BoardBoosters& boosters = owner().boosters;
    // A plain target yields FiveNormal and a special one the code of a five with that kind, as if
    // a five-match piece had been swapped with it.
    const ExplosionCode code = CombinationOf(M_ItemType::FiveMarch, boosters.m_toolTarget->ItemType);
    const Vec2 brim = IndexToPixel(boosters.m_toolTargetPos + Cell{0, 1});
    m_FiveMarchColor = boosters.m_toolTarget->m_Color;
    // All the cells of this clear strike each blocker once between them, whatever was struck before.
    owner().effects().strikes.m_wholeCheckedPos = NewStruckCells();
    FiveMarch2FourMarch = 0;

    const CellList cells = m_FiveMarchMultyExploList;
    float delay = 0;
    for (Cell cell : cells) {
        // The cells in the first cell's row are struck without delay and add nothing to the
        // running sum.
        const bool atOnce = cell.y == cells.front().y;
        if (!atOnce) delay += BoltSpacing(SizeOf(cells));
        // The random factor scales the whole sum, not one step: a sum of 0.5 leaves between 0.4
        // and 0.6 seconds, so neighbouring bolts may change places.
        delayCall(this, atOnce ? 0 : delay * Random::Range(0.8f, 1.2f),
                  [this, brim, cell, code] { StartRoutine(owner().harvest.createHarvestLightning(brim, cell, code)); });
    }
}

void ColourClear::Electrify(ItemManager& piece, Cell cell) {
    const Ref<Object> sparks = Instantiate(m_lightning, WorldPosition(cell), piece.object());
    sparks->name = "FiveEffect";
    sparks->Get<MultyExPlosionEffect>()->setAnimation(M_Functions::AniamtionAction::putong_xunhuan_5, true);
    piece.StartFiveMarchDance();
}

void ColourClear::UpdateWaitForRays() {
    if (fiveMarchCount > 0) return;
    M_GamePlay& board = owner();
    if (isToolFiveMarch) {
        if (board.boosters.m_Tool_Anim) board.boosters.m_Tool_Anim->StopMagicCap();
        StartRoutine(doFiveMarchMultyExplosionList());
    }
    board.ChangeState(M_GameState::waitToCreateNew);
    board.waitTime = kRefillDelay;
}

// Clears a single cell per run and leaves the rest in the list for the next one. Cells that have
// lost their piece since the list was made are dropped first, so the front has a piece to clear.
Routine ColourClear::doFiveMarchMultyExplosionList() {
    M_GamePlay& board = owner();
    std::erase_if(m_FiveMarchMultyExploList, [&](Cell cell) { return !board.ItemPool[cell]; });
    // Judged before the front cell is taken out, so the flag is still true while the last cell is
    // cleared, and turns false only in a run that finds the list empty.
    isInFiveMarchExplosion = !m_FiveMarchMultyExploList.empty();
    if (isInFiveMarchExplosion) {
        const Cell cell = m_FiveMarchMultyExploList.front();
        m_FiveMarchMultyExploList.erase(m_FiveMarchMultyExploList.begin());
        ClearCapCell(board.ItemPool[cell], cell);
    }
    co_await NextFrame();
    board.ReleaseExplosionCount();
}

void ColourClear::ClearCapCell(Ref<ItemManager> piece, Cell cell) {
    M_GamePlay& board = owner();
    StrikeFinder& strikes = board.finder().strikes;
    if (const std::optional<ExplosionEntry> entry = strikes.checkMultyExplosion(piece, cell)) {
        // The explosion is counted before it starts, and this path ends here without a combo or a
        // removal.
        board.RaiseExplosionCount();
        return board.explosions.doMultyExplosion(*entry);
    }
    if (!strikes.GoesToRemoval(*piece, cell)) return piece->StopFiveMarchDance();

    ScoreManager::Instance->addCombos();
    // The combo has counted by now even if a lock takes the hit; the piece then stays in its cell.
    if (board.effects().layerHits.tryCleanLock(cell)) return;
    PieceRemoval& removal = board.effects().removal;
    removal.checkCleanBlock({{cell, piece->ItemType, piece->m_Color}}, {.centre = ToVec2(cell), .isColorBomb = true});
    removal.removeItem(piece, cell, true);
    board.SetItemPoolNull(cell);
    board.colourBombs.CheckBombColorClean({cell}, piece->m_Color);
}

}  // namespace quintaro
