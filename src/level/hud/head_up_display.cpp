/*
 * Hosts the topics of the head-up display and runs the moves counter itself. Awake publishes the
 * shared instance, which the goals banner reads, and drops the panel in; Start applies the look of
 * a hard level and notes the level's stars. During play changeStep updates the counter, and at
 * five moves it starts a one-time warning whose end makes extraMoves offer the video button.
 * StepPos gives that topic the target of its flights.
 */
#include "level/hud/head_up_display.h"

#include "board/engine/game_play.h"
#include "core/save/game_data.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/hud/extra_moves.h"
#include "level/hud/goal_slots.h"
#include "level/hud/score_bar.h"
#include "level/hud/skill_meter.h"
#include "level/hud/tool_intro.h"
#include "level/rules/drop_rates.h"

namespace quintaro {
namespace {

constexpr int kWarningMoves = 5;
constexpr float kHiddenHeight = 600;
constexpr float kEntranceDelay = 1.2f;
constexpr float kEntranceSeconds = 0.6f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIHeadManager);

UIHeadManager::UIHeadManager()
    : goals(AddTopic<GoalSlots>(*this)),
      scoreBar(AddTopic<ScoreBar>(*this)),
      skillMeter(AddTopic<SkillMeter>(*this)),
      extraMoves(AddTopic<ExtraMoves>(*this)),
      toolIntro(AddTopic<ToolIntro>(*this)) {}

void UIHeadManager::Bind(Binder& bind) {
    bind.Field("panel", panel_);
    bind.Field("m_StepText", m_StepText);
    bind.Field("Text_Rate", Text_Rate);
    bind.Field("fiveMovesAni", fiveMovesAni);
    bind.Field("StepColor", StepColor);
    bind.Field("m_ToolMaskBgDeep", m_ToolMaskBgDeep);
    bind.Field("imagePairs", imagePairs);
    bind.Field("outlinedTexts", outlinedTexts_);
    bind.Field("hardOutline", hardOutline_);
    bind.Action("AdsButtonClick", &UIHeadManager::AdsButtonClick);
}

void UIHeadManager::Awake() {
    Instance = this;
    const float restHeight = -static_cast<float>(M_Functions::GetSafeAreaHeight());
    panel_->SetAnchoredPosition({0, kHiddenHeight});
    // The panel waits at kHiddenHeight for 1.2 seconds and settles 1.8 seconds after Awake.
    tween::AnchoredMoveY(panel_, restHeight, kEntranceSeconds).SetDelay(kEntranceDelay).SetEase(Ease::OutBack);
}

void UIHeadManager::Start() {
    const int level = M_GameData::getMapLevel();
    if (!M_GameData::GetIsInActivity() && Common_Expand::isHardLevel(level)) ShowHardLook();
    M_GameData::State().starNumPreviousOnLevel = M_GameData::getLevelStar(level);
    RefreshRate();
}

void UIHeadManager::ShowHardLook() {
    scoreBar.ShowHardLook();
    for (const UIImg_Spr_Pairs& pair : imagePairs) pair.RefreshSpr(1);
    for (Ref<Text> text : outlinedTexts_) text->outline = hardOutline_;
}

void UIHeadManager::changeStep(int step) {
    // A negative count shows as 0 and is judged as 0 below.
    const int shown = std::max(step, 0);
    m_StepText->SetNumber(shown);

    const Ref<Object> counter = m_StepText->object();
    tween::Kill(counter);
    // A stopped pulse can leave the counter at some size between 1 and 1.1, so it is reset before
    // a new one starts.
    counter->SetScale(1);
    if (M_GamePlay::Instance->isHarvest || shown > kWarningMoves) return;

    // The pulse has no end of its own; the next changeStep stops it, and starts it again only if
    // the count is still five or less.
    tween::Scale(counter, kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    // The flag matters because added moves can bring the count down to five a second time.
    if (shown == kWarningMoves && !isFiveMovesWarned) WarnOfFiveMoves();
}

void UIHeadManager::WarnOfFiveMoves() {
    isFiveMovesWarned = true;
    m_StepText->colour = StepColor;
    LevelSounds::PlayAudio(M_AudioName::Hint5);
    fiveMovesAni->object()->SetActive(true);
    fiveMovesAni->Play("5moves")->onComplete.Connect(this, [this](const TrackEntry&) {
        fiveMovesAni->object()->SetActive(false);
        // Offered only after the warning has played; the topic itself refuses if the reward was
        // given or the offer was closed.
        extraMoves.CheckAddStepAdsShow();
    });
}

Vec2 UIHeadManager::StepPos() const {
    return m_StepText->object()->position();
}

void UIHeadManager::RefreshRate() {
    if (!M_Functions::IsTestMod()) return;
    const LevelManager& level = *LevelManager::Instance;
    std::string lines = fmt::format("L:{}\nF:{}", level.MapCount, M_GameData::GetLevelFailTime(level.MapCount));
    for (int i = 0; i < SizeOf(level.rates.ItemRates); ++i)
        lines += fmt::format("\n{}:{}", i, level.rates.ItemRates[i]);
    Text_Rate->SetText(std::move(lines));
}

void UIHeadManager::AdsButtonClick() {
    extraMoves.AdsButtonClick();
}

}  // namespace quintaro
