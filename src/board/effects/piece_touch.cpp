/*
 * Routes presses and releases on a piece according to the board's state. Both handlers first find
 * the piece through TouchablePiece and drop the event when there is none. A press then goes to the
 * swap input or the jump collectors, a release to the boosters. Presses that the state does not
 * admit end in NoteBlockedTap.
 */
#include "board/effects/piece_touch.h"

#include "board/blockers/jump_collectors.h"
#include "board/effects/board_access.h"
#include "board/engine/board_boosters.h"
#include "board/engine/swap_input.h"
#include "core/util/time_locks.h"
#include "level/rules/level_guide.h"
#include "platform/native/facade.h"

namespace quintaro {

namespace {

/// The piece that `part` belongs to, unless the tutorial keeps the player away from it.
Ref<ItemManager> TouchablePiece(Ref<Object> part) {
    // The handler may sit on a child object, so the piece is looked up through the parents. The
    // tutorial's bound is tested with the piece's local position, not that of the part.
    const Ref<ItemManager> piece = part->GetInParents<ItemManager>();
    if (!piece || TheLevel().guide.OutofGuidingBound(piece->object()->localPosition())) return nullptr;
    return piece;
}

/// One early tap is impatience; more within a second are worth reporting.
void NoteBlockedTap(M_GameState state) {
    // Every ignored tap is logged; only the analytics event below depends on the one-second lock.
    Log::Debug("A tap was ignored in the state {}", EnumName(state));
    if (Common_Expand::isTimeLock("SwapFail_StateLock", 1))
        Aux_CorvaneAndroid::Instance().umengEvent_Count("SwapFail:ClickFail_StateLock");
}

}  // namespace

REGISTER_COMPONENT(AnimationPlay);

void AnimationPlay::OnPointerDown(const PointerEvent&) {
    const Ref<ItemManager> piece = TouchablePiece(object());
    if (!piece) return;
    M_GamePlay& board = TheBoard();
    switch (board.m_gameState()) {
        case M_GameState::playing:
        case M_GameState::waitToOpenExtend: return board.input.ClickItem(piece);
        case M_GameState::waitToJumpTL: return board.jumpCollectors.HandleClickItem(piece->object());
        default: return NoteBlockedTap(board.m_gameState());
    }
}

void AnimationPlay::OnPointerUp(const PointerEvent&) {
    const Ref<ItemManager> piece = TouchablePiece(object());
    M_GamePlay& board = TheBoard();
    // Releases in other states are dropped without being noted, unlike presses.
    if (piece && IsAnyOf(board.m_gameState(), M_GameState::playing, M_GameState::useTools))
        board.boosters.ClickUp(piece->object());
}

}  // namespace quintaro
