#pragma once

#include <optional>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Turns a touch on a piece and the drag that follows into one swap attempt.
class SwapInput : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// A touch-down on a piece. It is ignored unless the player is on the move.
    void ClickItem(Ref<ItemManager> piece);
    /// Follows the pointer; called on every frame that takes input while `isClick` is set.
    void GetInput();
    /// Ends the touch, so that the rest of its drag swaps nothing.
    void ResetClickState();
    /// Ends the touch once the button is up, whatever the board is doing.
    void ForgetReleasedTouch();

    /// A piece is being touched.
    bool isClick = false;

private:
    void ShowTrail(Vec2 pointer);
    void CleanMoveEffect(float seconds);
    void SwapTowards(Cell direction);

    Ref<ItemManager> touched_;
    Cell touchedCell_;
    /// Where in the world the drag began; none until the pointer is seen over the board.
    std::optional<Vec2> StartPos;
    /// The pointer has moved, but not far enough for a swap.
    bool isSlideInMap = false;
    Ref<Object> moveEffect;
};

}  // namespace quintaro
