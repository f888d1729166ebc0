#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MoveEffectManager;

/// Small motions of single pieces. None of them changes the board.
class PieceMotions : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Starts the bounce of a swap that made no match; holds the board in `justWait` meanwhile.
    void swapFailed(Ref<ItemManager> moved, Ref<ItemManager> other);

    /// Flashes the picture of a piece or cell. A new flash replaces a running one.
    void ShineItem(Ref<Object> target, float brightness, float seconds, const Curve& curve, float delay = 0);
    void ShineItem(Ref<Object> target, float brightness, float seconds, float delay = 0);

    /// The idle shine of a cross or line piece.
    void hintMultyItem(Ref<Object> piece);
    /// One beat of the hint that shows a possible move.
    void hintItemMove(Ref<Object> piece);
    void HintMoveEnd(Ref<Object> piece);

    /// Moves `piece` to the local position `end`, squashed along the way it travels.
    void CompressedMove(Ref<Object> piece, Vec3 end, bool portrait, float seconds);
};

}  // namespace quintaro
