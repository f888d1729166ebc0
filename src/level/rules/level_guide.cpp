#include "level/rules/level_guide.h"

#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "core/text/language_manager.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "level/hud/goals_banner.h"
#include "level/skill/level_skill.h"
#include "level/tutorial/tutorial_overlay.h"

namespace quintaro {
namespace {

constexpr float kPauseBeforeGuide = 0.3f;
constexpr float kPauseBeforeBanner = 0.5f;
constexpr float kButtonReach = 115;

}  // namespace

bool LevelGuide::HasItsTexts() const {
    return std::ranges::all_of(owner().m_GuideInfos, [this](const M_GuideInfo& step) {
        return step.textNumber == 0 || LanguageManager::HasGuideText(owner().MapCount, step.textNumber);
    });
}

void LevelGuide::StartGuide() {
    if (nextStep_ >= owner().m_GuideInfos.size()) return;
    isGuiding = true;
    StartRoutine(_StartGuide());
}

Routine LevelGuide::_StartGuide() {
    M_Functions::SetNoobGuideStartTime();
    // Until the step is shown, no point lies in its area.
    ActivePosMin_Guide = Vec2(1);
    ActivePosMax_Guide = Vec2(-1);
    co_await Seconds(kPauseBeforeGuide);
    m_guideCanvasManager = GuideCanvasManager::Create();
    ShowNextStep();
}

void LevelGuide::ShowNextStep() {
    m_guideInfo = owner().m_GuideInfos[nextStep_++];
    if (m_guideInfo.textNumber > 0) {
        m_guideInfo.GuideText = LanguageManager::GetGuideText(owner().MapCount, m_guideInfo.textNumber);
    }
    m_guideCanvasManager->InitGuideCanvas(m_guideInfo);

    // On the board the area holds the centres of the window's cells; a button takes taps all over.
    const bool onButton = IsBoosterStep(m_guideInfo);
    const Vec2 reach = onButton ? Vec2(kButtonReach) : (m_guideInfo.WindowScale / 2.0f - 0.5f) * UnitScale;
    const Vec2 centre = onButton ? m_toolGuidePos : IndexToPixel(m_guideInfo.WindowPos);
    ActivePosMin_Guide = centre - reach;
    ActivePosMax_Guide = centre + reach;
}

void LevelGuide::GuideOver() {
    if (m_guideCanvasManager && nextStep_ < owner().m_GuideInfos.size()) {
        if (!IsAnyOf(EndOf(m_guideInfo), GuideEnd::Swap, GuideEnd::Booster)) {
            m_guideCanvasManager->DialogBack();
            return ShowNextStep();
        }
        // The swap or the booster that ended the step sets the board going: the next step frames it once all has
        // landed.
        m_guideCanvasManager->StepDone();
        ActivePosMin_Guide = Vec2(1);
        ActivePosMax_Guide = Vec2(-1);
        StartRoutine(ShowNextStepAtRest());
        return;
    }
    isGuiding = isSwapToStopGuide = false;
    isGuidingOver = true;
    if (m_guideCanvasManager) std::exchange(m_guideCanvasManager, nullptr)->EndGuide();
}

bool LevelGuide::IsBoardAtRest() const {
    const M_GamePlay& board = owner().board();
    using enum M_GameState;
    // A booster that is armed, or a jump that is chosen, waits for the player's tap as play does.
    return IsAnyOf(board.m_gameState(), playing, useTools, waitToJumpTL) && board.IsAtRest();
}

Routine LevelGuide::ShowNextStepAtRest() {
    do {
        co_await NextFrame();
    } while (!IsBoardAtRest());
    if (m_guideCanvasManager) ShowNextStep();
}

bool LevelGuide::OutofGuidingBound(Vec2 point) const {
    return isGuiding && !Rect{ActivePosMin_Guide, ActivePosMax_Guide}.Contains(point);
}

bool LevelGuide::CheckGuidePos(Vec2 point, bool isItem) const {
    if (!isItem && !IsBoosterStep(m_guideInfo) && !checkEdgeByPixel(point)) point -= M_Functions::State().GamePosOffset;
    return !OutofGuidingBound(point);
}

Routine LevelGuide::ShowLevelTarget() {
    co_await Seconds(kPauseBeforeBanner);
    LevelTargetManager::Create(owner().skill.Index());
}

}  // namespace quintaro
