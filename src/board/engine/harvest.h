#pragma once

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// The bonus phase of a won level, which turns the moves left into cross pieces, and the hand-over
/// to the victory screens.
class Harvest : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Converts moves until the board is full of specials or no move is left, then asks for a check.
    void HarvestStepChange();
    /// Ends the level as won. Only the first call acts.
    void Finish();
    bool IsFinished() const { return finished_; }
    /// The victory show has ended in the won popup.
    bool IsWonPopupUp() const { return wonPopupUp_; }
    /// Saves the score, plays the victory show and slides the board away.
    void StartPopupVictory();

    /// Draws a bolt from the board position `start` to `target`. When it strikes, the piece there turns
    /// into the special of `code`.
    Routine createHarvestLightning(Vec2 start, Cell target, ExplosionCode code);

    /// The specials that the latest check of the bonus phase found on the board.
    int HarvestOrigCount = 0;
    /// No check of the bonus phase has found anything yet.
    bool isFirstHarvest = true;

private:
    void SaveScore() const;
    Routine ConvertMoves(int origCount);
    Routine createHarvestFx(Ref<ItemManager> piece, Cell cell);

    Template m_harvestFx{"LevelRes/Effects/HarvestFx"};
    Template m_LightningHarvest{"LevelRes/Effects/LightningHarvest"};
    bool isFirstLightning = true;
    bool finished_ = false;
    bool wonPopupUp_ = false;
};

}  // namespace quintaro
