#include "level/rules/level_guide.h"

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
        m_guideCanvasManager->DialogBack();
        return ShowNextStep();
    }
    isGuiding = isSwapToStopGuide = false;
    isGuidingOver = true;
    if (m_guideCanvasManager) std::exchange(m_guideCanvasManager, nullptr)->EndGuide();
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
