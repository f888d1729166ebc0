/*
 * Carries out what a boss does to the board: it blocks cells, scorches floor, looks for room to
 * stand and gives its cells back. The work goes straight to the board's pieces and squares. When a
 * boss moves off, ResetBossPoses clears the squares and bossPosReset has them refilled after a
 * pause.
 */
#include "level/rules/boss_blocks.h"

#include "board/effects/move_effect_manager.h"
#include "board/engine/piece_removal.h"
#include "board/model/board_builder.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"

namespace quintaro {

bool BossBlocks::BossTryCreateBlock(Cell cell, Block block) {
    M_GamePlay& board = owner().board();
    const Ref<ItemManager> piece = board.CheckGetItem(cell);
    // The checks come before any change, so false means that the board is as it was.
    if (!piece || piece->ItemType != M_ItemType::Normal || !board.FloorPool[cell]->CanMove) return false;
    switch (block) {
        case Block::Stone:
            // Stone replaces the piece: it is taken out first, then the square is marked and the
            // block is built in its place.
            board.effects().removal.removeItem(piece, cell);
            board.FloorPool[cell]->setState_Upper(M_SquareState::Block1);
            board.builder.TryCreateASquareItem(M_SquareState::Block1, cell, false);
            return true;
        // A lock goes on the top layer and leaves the piece where it is.
        case Block::Lock: board.FloorPool[cell]->setState_Top(M_SquareState::Lock1); return true;
        case Block::BombBox:
            Destroy(piece->object());
            board.builder.TryCreateASquareItem(M_SquareState::BombBox, cell, false);
            // Of the three blocks, this is the one that also sets the game state.
            board.ChangeState(M_GameState::waitToPlay);
            return true;
    }
    return false;
}

void BossBlocks::AddScorechedPos(std::vector<Cell>& scorched, Cell cell) {
    const M_GamePlay& board = owner().board();
    // A cell that is already scorched fails this test, so it is not added to the list twice.
    if (!board.CheckGetItem(cell) || board.FloorPool[cell]->SquareState_Down != M_SquareState::Normal) return;
    scorched.push_back(cell);
    owner().isMod_Scorched = true;
    SquareManager& square = *board.FloorPool[cell];
    // The other two layers are handed back unchanged; just the lower one becomes scorched.
    square.setState(square.SquareState, M_SquareState::ScorchedPlace, square.SquareState_Top);
}

bool BossBlocks::checkPositiveBossPos(Cell corner) const {
    constexpr int kBossSize = 3;
    return std::ranges::all_of(CellsOfRectangle(corner, kBossSize, kBossSize), [this](Cell cell) {
        // One square of the nine that is missing, empty or under a boss rules the place out.
        const Ref<SquareManager> square = owner().board().CheckGetSquare(cell);
        return square && !IsAnyOf(square->SquareState, M_SquareState::Empty, M_SquareState::BossBlock);
    });
}

void BossBlocks::ResetBossPoses() {
    for (Ref<SquareManager> square : owner().board().FloorPool) {
        square->resetBossPosition();
        square->resetBossHurtPosition();
    }
}

Routine BossBlocks::bossPosReset() {
    constexpr float kPauseSeconds = 0.5f;
    co_await Seconds(kPauseSeconds);
    owner().board().Change2WaitToCreateNew();
    owner().board().waitTime = 0;
}

}  // namespace quintaro
