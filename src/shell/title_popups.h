#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Says what the game stores and sends. Either answer counts as having seen it.
class Popup_Privacy : public Component {
public:
    /// `closed` runs when the popup has gone.
    static void Open(Callback closed);

    void Bind(Binder& bind) override;
    void Start() override;

private:
    void Accept() { PrivacyClick(true); }
    void Decline() { PrivacyClick(false); }
    void PrivacyClick(bool accept);

    Ref<Object> _popup;
    Ref<ScrollView> scroll_;
    Ref<Text> policy_;
    Callback _callBack;
    bool isEnd = false;
};

/// Asks whether the progress on the server should replace that on the device.
class PopupCanvas_Sync : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;

private:
    void ClickButtonYES();
    void ClickButtonNO();
    /// Closes the popup once the player has read that the server's progress was refused.
    void ClickButtonOK();
    void MoveOut(float delay);

    Ref<Text> Text_Content;
    Ref<Object> yes_, no_, ok_;
    bool isEnd = false;
};

/// Asks whether to leave the game.
class ExitAppManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    void ui_btnExit();
    void ui_btnClose();

    bool isEnd = false;
};

}  // namespace quintaro
