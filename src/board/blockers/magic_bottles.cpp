/*
 * Strikes the pieces on the board with lightning and removes them after a short wait.
 * `magicBottleClean` claims the cells in the match finder and collects the pieces; `ClearStruck`
 * then clears them and starts the refill. The explosion count is raised before the wait and
 * released at the end, so the two calls must stay paired.
 */
#include "board/blockers/magic_bottles.h"

#include "board/effects/board_access.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "core/util/clip_names.h"

namespace quintaro {

namespace {

constexpr float kLightningSeconds = 0.6f;

/// Pieces are cleared without going off; blockers take one hit.
Routine ClearStruck(std::vector<Ref<ItemManager>> struck) {
    co_await Seconds(kLightningSeconds);
    M_GamePlay& board = TheBoard();
    CheckList hits;
    for (const Ref<ItemManager> piece : struck) {
        // The board may change during the wait; a piece that has gone or no longer stands on its
        // cell is skipped.
        if (!piece || board.CheckGetItem(piece->cell) != piece) continue;
        hits.push_back({piece->cell, piece->ItemType, piece->m_Color});
        // Blockers stay on the board and take their hit through `checkCleanBlock` below.
        if (piece->ItemType >= M_ItemType::Specail) continue;
        board.SetItemPoolNull(piece->cell);
        TheEffects().removal.removeItem(piece, piece->cell);
    }
    TheEffects().removal.checkCleanBlock(hits, {.isFiveMarch = true});
    co_await NextFrame();
    board.ReleaseExplosionCount();
    board.Change2WaitToCreateNew();
    board.waitTime = 0;
}

}  // namespace

void MagicBottles::magicBottleClean() {
    --TheLevel().m_MagicBottleInGame;
    owner().RaiseExplosionCount();
    MarchManager& finder = owner().finder();
    std::vector<Ref<ItemManager>> struck;
    for (const Cell cell : kCellsByRow) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        // `AddUnique` both tests and claims the cell, so it comes last: empty cells and those of a
        // multiple explosion are not claimed.
        if (!piece || Contains(finder.m_MultyExplosionMarch, cell) || !AddUnique(finder.m_wholeMarch, cell)) continue;
        struck.push_back(piece);
        // Blockers get no lightning but are already in the list for the later hit.
        if (piece->ItemType >= M_ItemType::Specail) continue;
        const Ref<Object> lightning = Instantiate(Template("LevelRes/Effects/Lightning"), piece->object());
        lightning->Get<Skeleton>()->Play(M_Functions::AniamtionAction::putong_xunhuan_5, true);
        DestroyAfter(lightning, kLightningSeconds);
    }
    StartRoutine(ClearStruck(struck));
}

}  // namespace quintaro
