/*
 * Fills the panel with a booster's texts and icon, then slides it in while the mask fades in;
 * hiding runs the same slide the other way. isShown_ holds the state being moved to and has to be
 * set before Slide, whose end reads it.
 */
#include "level/hud/tool_intro.h"

#include "core/text/language_manager.h"
#include "core/util/scene_helpers.h"
#include "engine/engine.h"
#include "level/boosters/booster_kinds.h"

namespace quintaro {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kHiddenHeight = 1000;

}  // namespace

void ToolIntro::Bind(Binder& bind) {
    bind.Field("m_ToolsIntro", m_ToolsIntro);
    bind.Field("m_ToolZheZhao", m_ToolZheZhao);
    bind.Field("m_ToolIntroTitle", m_ToolIntroTitle);
    bind.Field("m_ToolIntrodes", m_ToolIntrodes);
    bind.Field("m_ToolImage", m_ToolImage);
}

void ToolIntro::ShowToolsIntros(M_Tool_Type kind) {
    const BoosterKind& booster = BoosterKindOf(kind);
    m_ToolIntroTitle->SetText(LanguageManager::GetGameText(booster.name));
    m_ToolIntrodes->SetText(LanguageManager::GetGameText(booster.description));
    m_ToolImage->picture = Picture(booster.icon);
    isShown_ = true;
    m_ToolsIntro->SetActive(true);
    Slide(-static_cast<float>(M_Functions::GetSafeAreaHeight()), 1);
}

void ToolIntro::HideToolsIntro() {
    // The exchange lets a repeated call pass without starting the slide again.
    if (std::exchange(isShown_, false)) Slide(kHiddenHeight, 0);
}

void ToolIntro::Slide(float height, float maskAlpha) {
    // Showing and hiding can overlap, so both running tweens stop before they are turned round.
    tween::Kill(m_ToolsIntro);
    tween::Kill(m_ToolZheZhao);
    tween::FadeGroup(m_ToolZheZhao, maskAlpha, kSlideSeconds);
    tween::AnchoredMoveY(m_ToolsIntro, height, kSlideSeconds).OnComplete(this, [this] {
        // The panel has to stay active while it slides out, so it is switched off here, at the
        // end.
        m_ToolsIntro->SetActive(isShown_);
    });
}

}  // namespace quintaro
