/*
 * Runs the language chooser. `Start` marks the current language, connects the toggles and slides
 * the panel in. Turning a toggle on goes through `Select`, which stores the language before it
 * redraws the backgrounds from it. The close button and the back key share one way out.
 */
#include "shell/language_panel.h"

#include "core/save/signals.h"
#include "core/text/language_util.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideInDelay = 0.05f;
constexpr float kSlideOutDelay = 0.1f;
constexpr float kCurtainSeconds = 0.3f;
constexpr float kHiddenY = -1500;

// Serves as an index into the toggles, so the values of `LanguageType` must run from 0 to
// `kLanguageCount` - 1.
int CurrentLanguage() {
    return static_cast<int>(LanguageUtil::instance().languageType());
}

}  // namespace

REGISTER_COMPONENT(LanguageSwitchManager);

void LanguageSwitchManager::Bind(Binder& bind) {
    bind.Field("m_Scaler", m_Scaler);
    bind.Field("m_LanguageToggle", m_LanguageToggle);
    bind.Field("m_kNormalBgSprite", m_kNormalBgSprite);
    bind.Field("m_kSelectBgSprite", m_kSelectBgSprite);
    bind.Action("close", &LanguageSwitchManager::OnCloseBtnClick);
}

void LanguageSwitchManager::Start() {
    // The back key closes the chooser, and reaches nothing under it meanwhile.
    Input::PushBackTaker(this, [this] { OnCloseBtnClick(); });
    // Set silently and before the handlers are connected, so that opening the panel does not count
    // as a choice, with its click and language change.
    m_LanguageToggle[CurrentLanguage()]->SetOnSilently(true);
    for (int language = 0; language < kLanguageCount; ++language) {
        m_LanguageToggle[language]->onValueChanged.Connect(this, [this, language](bool isOn) {
            // A toggle that goes off reports too; only the one that goes on names the choice.
            if (isOn) Select(static_cast<LanguageType>(language));
        });
    }
    RefreshBackgrounds();
    tween::FadeGroup(object(), 1, kCurtainSeconds);
    tween::AnchoredMoveY(m_Scaler, 0, kSlideSeconds).SetDelay(kSlideInDelay).SetEase(Ease::OutCubic);
}

void LanguageSwitchManager::Select(LanguageType language) {
    PlayClick();
    LanguageUtil::instance().SetLanguageType(language);
    // The top bar, where there is one, words its timers in code.
    M_GameData::Signals().livesChanged();
    // Has to follow `SetLanguageType`, because the backgrounds are chosen by the language stored
    // there.
    RefreshBackgrounds();
}

void LanguageSwitchManager::RefreshBackgrounds() {
    for (int language = 0; language < kLanguageCount; ++language) {
        m_LanguageToggle[language]->Get<Image>()->picture =
            language == CurrentLanguage() ? m_kSelectBgSprite : m_kNormalBgSprite;
    }
}

void LanguageSwitchManager::OnCloseBtnClick() {
    // A tap and the back key can both arrive while the panel slides out; the second must not start
    // the motion again.
    if (std::exchange(closing_, true)) return;
    PlayClick();
    UIMovement::UI_MoveOut(m_Scaler, true, UIMovement::kPopupCloseSeconds);
    tween::AnchoredMoveY(m_Scaler, kHiddenY, kSlideSeconds).SetDelay(kSlideOutDelay).SetEase(Ease::InCirc);
}

}  // namespace quintaro
