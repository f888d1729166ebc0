/*
 * Follows one touch from press to swap. A press stores the piece and its cell, each later frame
 * measures the drag from its first point on the board, and a long enough drag ends the touch and
 * tries the swap. Letting go earlier ends it without one. The trail effect lives and dies with the
 * touch.
 */
#include "board/engine/swap_input.h"

#include "board/engine/game_play.h"
#include "board/engine/hints.h"
#include "board/engine/piece_swap.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/effects/pool_master.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "platform/native/facade.h"

namespace quintaro {

namespace {

/// A drag further than this is a swap.
constexpr float SlideUnit = 60;
/// A drag shorter than this is only a trembling finger.
constexpr float kTremble = 0.1f * SlideUnit;
constexpr float kTrailLingerSeconds = 0.25f;

void CountFailure(const char* lock, float lockSeconds, const char* event) {
    if (!Common_Expand::isTimeLock(lock, lockSeconds)) Aux_CorvaneAndroid::Instance().umengEvent_Count(event);
}

}  // namespace

void SwapInput::ClickItem(Ref<ItemManager> piece) {
    if (owner().m_gameState() != M_GameState::playing || !piece) return;
    const Cell cell = CellAt(piece->object()->localPosition());
    if (!OnBoard(cell)) return;
    touched_ = piece;
    touchedCell_ = cell;
    StartPos.reset();
    isClick = true;
    owner().hints.stopHintAnimation();
}

void SwapInput::ResetClickState() {
    isClick = false;
    isSlideInMap = false;
    StartPos.reset();
    CleanMoveEffect(kTrailLingerSeconds);
}

void SwapInput::ForgetReleasedTouch() {
    if (!isClick || Input::PointerHeld()) return;
    if (isSlideInMap) CountFailure("SwapFail_SlideShort", 0.5f, "SwapFail:SlideShort");
    // Removing the trail first leaves the reset nothing to linger on.
    CleanMoveEffect(0);
    ResetClickState();
}

void SwapInput::GetInput() {
    const Vec2 pointer = Input::PointerWorld();
    ShowTrail(pointer);
    // Leaving the board forgets the start, so the drag is measured afresh on return.
    if (checkEdgeByPixel(pointer)) return StartPos.reset();
    if (!StartPos) StartPos = pointer;

    const Vec2 drag = pointer - *StartPos;
    const Vec2 length = glm::abs(drag);
    // The longer axis wins, and a tie goes to the vertical: {70, 65} swaps right, {70, 70} swaps
    // along y.
    if (length.x > SlideUnit && length.x > length.y) return SwapTowards({drag.x > 0 ? 1 : -1, 0});
    if (length.y > SlideUnit) return SwapTowards({0, drag.y > 0 ? 1 : -1});
    if (std::max(length.x, length.y) > kTremble) isSlideInMap = true;
}

void SwapInput::SwapTowards(Cell direction) {
    const Cell target = touchedCell_ + direction;
    // The touch stays alive, so this repeats on each frame that the drag points off the board; the
    // time lock thins out the events.
    if (!OnBoard(target)) return CountFailure("SwapFail_OutOffEdge", 0.1f, "SwapFail:OutOffEdge");
    // The reset keeps touchedCell_, which the swap still needs.
    ResetClickState();
    owner().isUseStep = owner().swap.SwapItemByIndex(touchedCell_, target);
}

void SwapInput::ShowTrail(Vec2 pointer) {
    const Vec3 centre = WorldPosition(touchedCell_);
    if (moveEffect || !touched_ || glm::distance(pointer, Vec2(centre)) >= UnitScale / 2) return;
    moveEffect = PoolMaster::SpawnItem(PoolType::ItemMoveEffect, centre);
    PoolMaster::SetFollowTarget(moveEffect, touched_->object());
}

void SwapInput::CleanMoveEffect(float seconds) {
    // The field is emptied as the effect is handed over, so a second call does nothing.
    if (moveEffect) PoolMaster::DespawnAfter(std::exchange(moveEffect, nullptr), seconds);
}

}  // namespace quintaro
