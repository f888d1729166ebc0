/*
 * Lets late effects work beside a board that keeps changing: one function moves a piece only while
 * it holds its cell, the other tells whether matches are pending.
 */
#include "board/effects/settling.h"

#include "board/effects/board_access.h"
#include "board/engine/match_finder.h"

namespace quintaro {

Tweener& MoveWhileBooked(Ref<Object> piece, Cell cell, Vec3 to, float seconds) {
    const Ref<ItemManager> item = piece->Get<ItemManager>();
    const Vec3 from = piece->localPosition();
    return tween::Value(piece, 0, 1, seconds, [=](float progress) {
        // Tested at every step, not just at the start. An object without an ItemManager has no
        // booking and is moved regardless.
        if (item &&
            (TheBoard().CheckGetItem(cell) != item || item->isDrop() || item->HasFallQueued() || item->MarkRemoved))
            return;
        piece->SetLocalPosition(Lerp(from, to, progress));
    });
}

bool IsBoardQuiet() {
    using enum M_GameState;
    const M_GamePlay& board = TheBoard();
    switch (board.m_gameState()) {
        // `justWait` alone does not tell whether a clear is due, so the finder's pending matches
        // decide.
        case justWait: return board.finder().m_wholeMarch.empty();
        case playing:
        case waitToPlay: return true;
        case checkAndChange:
        case waitToCheck: return !board.finder().HasMatch();
        default: return false;
    }
}

}  // namespace quintaro
