#pragma once

#include "engine/motion/animation.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "island/panels/main_ui_root.h"

namespace quintaro {

/// The island's settings: music, sound, language, quitting the game and, where the store asks for it, the privacy
/// choices. The settings button of the bottom bar shows and hides it. Its top part keeps clear of a notch.
class SettingManager final : public Component {
public:
    static inline Ref<SettingManager> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Loaded on first use.
    static Ref<SettingManager> Instance();
    void Show();
    void Hide() { object()->SetActive(false); }
    void CheckButtonState();
    void RefreshLanguage();
    void MusicBtnClick();
    void AudioBtnClick();
    void LanguageBtnClick();
    void ExitBtnClick();
    void OnGdprClick();

    Ref<Object> mTop;
    Template LanguageUIObj, ExitLevelCanvas;
    Ref<Object> GdprNode, MusicOn, MusicOff, AudioOn, AudioOff, mChineseLogo, mEnglishLogo;
    int OriHeight = 0;

    static constexpr float kMoveSeconds = 0.01f;
};

/// The settings button of the bottom bar: selecting it opens the settings, giving the selection up closes them.
class MeunManagerBtt final : public Component, public IMainUISelectBtn {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void OnClick();
    void SetSelectBtn(bool select);
    void Select() override;
    void CancelSelect() override;

    Ref<Object> mdefultIcon, mselectIcon;
};

/// The home button: it comes in while another bar button is selected and puts every button back.
class HomeMainBtt final : public Component, public IMainUISelectBtn {
public:
    void Bind(Binder& bind) override;
    void HomeBtnClick();
    void Select() override {}
    void CancelSelect() override {}
};

/// The press animation of a bar button: "default" when it shows, "pressed" while held, "idle" once let go.
class EnterBttAnimation final : public PointerHandler {
public:
    void Bind(Binder&) override {}
    void OnEnable() override { Play("default"); }
    void OnPointerDown(const PointerEvent&) override { Play("pressed"); }
    void OnPointerUp(const PointerEvent&) override { Play("idle"); }

private:
    void Play(std::string_view clip);

    Ref<Animation> _ani;
};

/// The island money, in decimal.
class MoneyBtt final : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<Text> moneyTxt;
};

/// The player's coins, followed every frame.
class GoldBtt final : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Update() override;

    Ref<Text> moneyTxt;

private:
    void ShowGold(int gold);
    int _oldGold = 0;
};

/// The cloud under the bottom bar: it drifts, and parts while the island is dragged.
class MainUIBottomCloud final : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Skeleton> skAni;

    static constexpr std::string_view kIdle = "UI-YUN";
    static constexpr std::string_view kDrag = "UI-YUN2";
};

}  // namespace quintaro
