#pragma once

#include "engine/scene/component.h"
#include "screens/won/win_record.h"

namespace quintaro {

class ChoicePanel;
class StageBowl;

/// What the three won popups share. The win is recorded once, when the popup starts.
class WonPopup : public Component {
public:
    static inline Ref<WonPopup> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() final;

protected:
    /// Whether a sale runs for the goods cards and has purchases left.
    static bool IsSaleOn();

    /// The win has been recorded and the popup is moving in.
    virtual void OnRecorded() = 0;
    /// The opening is over: the player may choose how to go on.
    virtual void ShowChoice() {}

    /// Shows the notice of an island theme that the next level opens, if there is one.
    void ShowNewTheme();

    WinRecord win;
    /// The level after the furthest one, as it was before the win.
    int CurrenLevel = 0;
    bool _isNewTheme = false;
    /// The player has chosen to leave.
    bool _isLocked = false;

private:
    Routine IShowChocie();

    Ref<Text> m_LevelText;
    Ref<Object> m_NewTheme;
    Ref<Image> m_NewThemeIcon;
    Ref<StageBowl> bowl_;
};

/// A won popup whose buttons wait for the cards of a sale while it runs.
class WonPopupWithSale : public WonPopup {
public:
    void Bind(Binder& bind) override;

protected:
    void ShowChoice() final;

    Ref<Object> buttons_;
    Ref<ChoicePanel> choices_;
};

}  // namespace quintaro
