#pragma once

#include "core/events/level_events.h"
#include "level/hud/level_menu.h"

namespace quintaro {

class ExitLevelManager;

/// What the menu asks of the rooms above it. Got with `PerRun`.
struct MenuSignals {
    /// The level has opened with gifts of the win streak to hand out.
    Signal<> activeGiftsDue;
};

/// The gear in the corner of the map and of a level, with its fan of buttons. It also takes the back key: on the map
/// back to the title, in a level to the question whether to quit.
class MeunManager : public LevelMenu {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void CheckButtonsHide(bool click, bool reset) override;
    void CloseBadge() override;
    void OfferActiveGifts() override;
    /// Lets a token rise from the badge that a running event set.
    void BadgeFly();
    void ConfirmGivingUp(Callback onConfirm) override;
    std::vector<Ref<Object>> BottomParts() const override { return {corner_}; }

private:
    void OnMenuClick();
    void OnMusicClick();
    void OnSoundClick();
    void OnQuitClick();
    void OnLanguageClick();
    void ui_btnTestWin();
    void ui_btnTestFail();

    void Quit();
    void CheckButtonState();
    void ShowBadge(const LevelBadge& badge);
    Routine FlyBadge();

    Ref<Object> corner_;
    Ref<Object> fan_;
    Ref<Object> musicOff_, soundOff_;
    /// The frame counter and the buttons that end a level at once.
    Ref<Object> testTools_;
    Ref<Object> badge_, badgeFlier_;
    Ref<Text> badgeStage_;
    Template LanguageUIObj;

    bool isHide = true;
    bool isInLevel = false;
    Ref<ExitLevelManager> m_exitPop;
    Ref<Tweener> badgeDue_;
};

}  // namespace quintaro
