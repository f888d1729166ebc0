/*
 * Works out the cells that a push rocket crosses and flies it along them. FlyRocket first finds
 * how far the rocket gets before a wall, then lays the jam for the whole way at once, and only
 * then moves cell by cell, striking each on arrival. StrikeCell sorts the work by what the cell
 * holds. Special pieces go off by a delayed call, which the board's explosion count announces.
 */
#include "board/blockers/rocket_flight.h"

#include "board/blockers/coconut_fields.h"
#include "board/blockers/cross_walls.h"
#include "board/blockers/jam.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/push_rocket_view.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/strike_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

constexpr float kCellSeconds = 0.1f;
constexpr float kFuseSeconds = 0.3f;
constexpr float kBurstDelay = 0.17f;
constexpr float kBurstSeconds = 1;
constexpr float kFadeSeconds = 0.2f;

bool AreNeighbours(Cell a, Cell b) {
    return Contains(Neighbours(a), b);
}

// The path leaves out holes, so two successive cells of it may lie apart; a wall is asked about
// only between touching cells that both hold pieces.
bool WallStops(const M_GamePlay& board, Cell from, Cell to) {
    return board.ItemPool[from] && board.ItemPool[to] && AreNeighbours(from, to) &&
           !CrossWallBlockManager::Instance().CheckTwoItemsCanSwap(to, from);
}

/// Trails the jam of the first cell for as long as it meets no gap and no cell that cannot take it.
void TrailJam(M_GamePlay& board, std::span<const Cell> path) {
    const M_SquareState jam = board.FloorPool[path.front()]->SquareState_Down;
    if (!IsJam(jam)) return;
    // The first cell already has the jam. On a path of five with a hole after the third cell,
    // reach stops at 3 and the last two cells stay as they are.
    size_t reach = 1;
    while (reach < path.size() && AreNeighbours(path[reach - 1], path[reach]) &&
           board.jam.CanChange2JamOrIsSame(path[reach], jam)) {
        ++reach;
    }
    board.jam.ChangeJamSquareImp(jam, path.first(reach));
}

void FireSpecial(M_GamePlay& board, Ref<ItemManager> special, Cell cell) {
    const std::optional<ExplosionEntry> entry = board.finder().strikes.checkMultyExplosion(special, cell);
    if (!entry) return;
    // Raised now and not when the fuse ends, so that PushRocketPushing sees a blast pending during
    // those 0.3 s and does not end the turn.
    board.RaiseExplosionCount();
    delayCall(board, kFuseSeconds, [&board, entry] { board.explosions.doMultyExplosion(*entry); });
}

void RemoveOrdinary(M_GamePlay& board, Ref<ItemManager> piece, Cell cell) {
    delayCall(board, kBurstDelay, [cell] {
        PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::PushRocket_Bomb, WorldPosition(cell)), kBurstSeconds);
    });
    // Read before removeItem, which may open the lock. A locked piece stays in its cell, so its
    // pool entry must not be cleared.
    const bool savedByLock = board.FloorPool[cell]->IsInLock();
    board.effects().removal.removeItem(piece, cell, false, false);
    if (!savedByLock) board.SetItemPoolNull(cell);
}

void StrikePiece(M_GamePlay& board, Ref<ItemManager> piece, Cell cell) {
    using enum M_ItemType;
    if (piece->ItemType == Normal) return RemoveOrdinary(board, piece, cell);
    if (Between(piece->ItemType, FiveMarch, FourMarch_Column)) return FireSpecial(board, piece, cell);
    if (piece->ItemType == CocoField) return board.cocoFields.CheckAllCocoFieldClean(cell);
    board.effects().removal.TryCleanOneBlock(cell, piece->m_Color, ToVec2(cell));
}

void StrikeBareCell(M_GamePlay& board, Cell cell) {
    PieceRemoval& removal = board.effects().removal;
    const M_SquareState code = board.FloorPool[cell]->SquareState;
    if (code == M_SquareState::TataGum) removal.TryCleanOneBlock(cell, M_ItemColor::Color_Null, ToVec2(cell));
    if (code == M_SquareState::Macaroon)
        removal.checkCleanBlock({{cell, M_ItemType::Macaroon}}, {.centre = ToVec2(cell)});
}

/// A rocket goes through the last level of a lock and through both levels of a cookie in one strike.
void StrikeCell(M_GamePlay& board, Cell cell) {
    const SquareManager& square = *board.FloorPool[cell];
    if (IsHideId(square.SquareState)) return;
    LayerHits& layers = board.effects().layerHits;
    const Ref<ItemManager> piece = board.ItemPool[cell];

    // The last lock goes first, so that the piece under it is struck too. A two-level cookie is
    // hit once before the piece and once after it; other floors are hit only after it.
    if (piece && square.SquareState_Top == M_SquareState::Lock1) layers.tryCleanLock(cell);
    if (IsAnyOf(square.SquareState_Down, M_SquareState::Cookie2, M_SquareState::BoneCookie2)) layers.checkSquare(cell);
    if (piece) {
        StrikePiece(board, piece, cell);
    } else {
        StrikeBareCell(board, cell);
    }
    layers.checkSquare(cell);
}

}  // namespace

std::vector<Cell> RocketPath(const M_GamePlay& board, Cell home, Forward way) {
    std::vector<Cell> path;
    for (Cell cell = home; OnBoard(cell); cell = Towards(cell, way)) {
        // Holes are skipped but do not end the path: cells 2 to 6 with a hole at 4 give 2, 3, 5,
        // 6.
        if (board.FloorPool[cell]->SquareState != M_SquareState::Empty) path.push_back(cell);
    }
    return path;
}

Routine FlyRocket(Ref<PushRocketManager> rocket, std::vector<Cell> path) {
    M_GamePlay& board = *M_GamePlay::Instance;
    rocket->TakeOff();
    LevelSounds::PlayAudio(M_AudioName::ToolItem);

    // Index 0 is the rocket's own cell. Walls are tested before the flight, against the pieces
    // that stand there at launch.
    size_t reach = 1;
    while (reach < path.size() && !WallStops(board, path[reach - 1], path[reach])) ++reach;
    // The jam splashes one cell beyond a wall.
    TrailJam(board, std::span(path).first(std::min(reach + 1, path.size())));

    for (size_t i = 1; i < reach; ++i) {
        tween::LocalMove(rocket->object(), IndexToPixel(path[i]), kCellSeconds).SetEase(Ease::Linear);
        // The strike waits for the move to end. A step over a hole takes the same 0.1 s as one to
        // the next cell.
        co_await Seconds(kCellSeconds);
        StrikeCell(board, path[i]);
    }
    // If no wall was met, reach equals the path's length and the rocket flies out, even when the
    // path is just its own cell. Otherwise it stays where it stopped until Retire.
    if (reach == path.size()) rocket->AlphaGone(kFadeSeconds);
}

}  // namespace quintaro
