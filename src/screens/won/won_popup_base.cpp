/*
 * Carries the opening that the won popups share. `Awake` reads the furthest level and looks for a
 * theme while the win is still unsaved; `Start` then records the win and hands over to
 * `OnRecorded`. A routine started alongside waits out the opening and calls `ShowChoice`, which
 * `WonPopupWithSale` uses to put the sale's cards before the buttons.
 */
#include "screens/won/won_popup_base.h"

#include "core/island/map_config.h"
#include "core/save/game_data.h"
#include "engine/engine.h"
#include "screens/screen_parts.h"
#include "screens/stage_bowl.h"
#include "screens/won/choice_panel.h"
#include "screens/won/victory_hero.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kSoundDelay = 0.2f;
constexpr float kBowlDelay = 0.3f;
constexpr float kOpeningSeconds = 2;
constexpr std::array kThemeHues{"G", "pink", "gold", "ice", "V", "O"};

}  // namespace

bool WonPopup::IsSaleOn() {
    return ChoicePanel::SaleChancesLeft().value_or(0) > 0;
}

void WonPopup::Bind(Binder& bind) {
    bind.Field("m_LevelText", m_LevelText);
    bind.Field("m_NewTheme", m_NewTheme);
    bind.Field("m_NewThemeIcon", m_NewThemeIcon);
    bind.Field("bowl", bowl_);
}

void WonPopup::Awake() {
    Instance = this;
    // Read here because `RecordWin` in `Start` saves the next level; a later reading could already
    // be one further.
    CurrenLevel = M_GameData::getLastLevel() + 1;
    // Only a win of the furthest level opens the next one, and with it the theme.
    if (!M_GameData::IsNewLevel()) return;
    const auto& themes = MapConfig::instance().themeSet.list;
    const auto opened = std::ranges::find(themes, CurrenLevel, &ThemeSetDomain::lv);
    _isNewTheme = opened != themes.end();
    // Themes beyond the sixth reuse the hues: index 7 gives 7 % 6 = 1, "pink". With no match the
    // index is the list's size, which the remainder also keeps in range, and `_isNewTheme` keeps
    // the notice hidden.
    const char* hue = kThemeHues[(opened - themes.begin()) % kThemeHues.size()];
    m_NewThemeIcon->picture = Picture(std::string("screens/scenery/island_") + hue);
}

void WonPopup::Start() {
    win = RecordWin();
    m_LevelText->SetText(LevelTitle(win.level));
    object()->Child("Scaler")->SetActive(true);
    UIMovement::UI_MoveIn_Popup(object()->Child("Scaler"), true);
    delayCall(this, kSoundDelay, [] { LevelSounds::PlayAudio(M_AudioName::EndPop); });
    if (win.bowl) {
        delayCall(this, kBowlDelay, [this] { bowl_->ShowGain(win.bowl->stage, win.bowl->raised); });
    }
    // The routine waits before it calls `ShowChoice`, so `OnRecorded` below still runs first.
    StartRoutine(IShowChocie());
    OnRecorded();
}

Routine WonPopup::IShowChocie() {
    co_await Seconds(kOpeningSeconds);
    if (IsSaleOn() && Anim_Victory::Instance) co_await Seconds(Anim_Victory::Instance->VictoryOut());
    ShowChoice();
}

void WonPopup::ShowNewTheme() {
    m_NewTheme->SetActive(_isNewTheme);
}

void WonPopupWithSale::Bind(Binder& bind) {
    WonPopup::Bind(bind);
    bind.Field("buttons", buttons_);
    bind.Field("choices", choices_);
}

void WonPopupWithSale::ShowChoice() {
    if (!IsSaleOn()) return buttons_->SetActive(true);
    choices_->InitChoiceItemNew(win, [this] { buttons_->SetActive(true); });
}

}  // namespace quintaro
