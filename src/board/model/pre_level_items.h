#pragma once

#include "board/engine/game_play.h"

namespace quintaro {

enum class ActivityRewardType;

/// The special pieces that the player brings into a level: `board.preItems`.
class PreLevelItems : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Whether any booster was chosen before the level, or the win streak holds a gift for it.
    static bool AreDue();
    /// Flies the chosen boosters in, has the streak's gifts offered, and then starts play.
    void PreItemsIn();

    /// Puts one gift of the win streak on a cell, or adds its moves. `colourIndex` counts from 0.
    void SetActivityPreItem(ActivityRewardType type, Cell cell, int colourIndex, bool isRow);
    /// Ends the wait for gifts in a moment.
    void OfferGiftEnd();

    /// Boosters are on their way; a shuffle waits for them.
    bool _havePreItem = false;

private:
    Routine _PreItemsIn();
    void BeginPreFlyItem(M_ItemType kind, Cell cell, int index);
    void ReplacePiece(M_ItemType kind, Cell cell);
};

}  // namespace quintaro
