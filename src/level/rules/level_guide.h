#pragma once

#include "level/rules/level_manager.h"

namespace quintaro {

class GuideCanvasManager;

/// Steps through the level's tutorial and says where the player may touch meanwhile: `level.guide`.
class LevelGuide : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Whether every step that takes its words from the texts finds them. A level file from elsewhere, or one that
    /// took the number of another, may have none.
    bool HasItsTexts() const;
    /// Shows the first step after a moment, if the level has any.
    void StartGuide();
    /// The step is done: shows the next one, once the board has come to rest, or ends the tutorial.
    void GuideOver();
    int CurrentGuideEndMode() const { return m_guideInfo.EndMod; }

    /// Whether a touch may count. With `isItem` the point is a board position, otherwise a world position.
    bool CheckGuidePos(Vec2 point, bool isItem) const;
    /// Whether a step is shown and the point lies outside its area.
    bool OutofGuidingBound(Vec2 point) const;

    /// Shows the banner with the level's goals after a moment.
    Routine ShowLevelTarget();

    bool isGuiding = false;
    bool isGuidingOver = false;
    /// The step ends with the next swap.
    bool isSwapToStopGuide = false;
    /// The step being shown, with the file's values.
    M_GuideInfo m_guideInfo;
    /// Where the booster button of a booster step is; the overlay sets it while it lays the step out.
    Vec2 m_toolGuidePos{0, 0};
    Vec2 ActivePosMin_Guide{0, 0};
    Vec2 ActivePosMax_Guide{0, 0};

private:
    Routine _StartGuide();
    void ShowNextStep();
    /// Waiting for the player, with nothing falling, flying or still to be scored.
    bool IsBoardAtRest() const;
    Routine ShowNextStepAtRest();

    Ref<GuideCanvasManager> m_guideCanvasManager;
    size_t nextStep_ = 0;
};

}  // namespace quintaro
