#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "toolkit/view/small_views.h"

namespace quintaro {

class ExtraMoves;
class GoalSlots;
class ScoreBar;
class SkillMeter;
class ToolIntro;

/// The head-up display of a level. It shows the moves itself; everything else on it is a topic.
/// Its fields come from its template, so it may be written to even before it has woken.
class UIHeadManager : public Component {
public:
    static inline Ref<UIHeadManager> Instance;

    UIHeadManager();

    GoalSlots& goals;
    ScoreBar& scoreBar;
    SkillMeter& skillMeter;
    ExtraMoves& extraMoves;
    ToolIntro& toolIntro;

    /// The dark sheet shown while the jump collector chooses a cell; a sprite lies under it.
    Ref<Object> m_ToolMaskBgDeep;

    /// Shows the moves left, never below 0. The first time they are five, a character warns of it.
    void changeStep(int step);
    /// Where the moves counter is in the world now: bonus fliers start here, extra moves land here.
    Vec2 StepPos() const;
    /// Rewrites the drop-rate text, which only test mode shows.
    void RefreshRate();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

private:
    void WarnOfFiveMoves();
    void ShowHardLook();
    void AdsButtonClick();

    Ref<Object> panel_;
    Ref<Text> m_StepText;
    Ref<Text> Text_Rate;
    Ref<Skeleton> fiveMovesAni;
    Colour StepColor = kWhite;
    bool isFiveMovesWarned = false;

    // What changes for a hard level.
    std::vector<UIImg_Spr_Pairs> imagePairs;
    std::vector<Ref<Text>> outlinedTexts_;
    Colour hardOutline_ = kWhite;
};

}  // namespace quintaro
