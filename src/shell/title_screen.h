#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quintaro {

class GameToast;
enum class DataExecuteType;

/// The first scene: starts the services, plays the cover, asks for consent once, and leads into the game as a guest or
/// signed in.
class TilteManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PrepareRun();
    void OnCoverShown();
    void ButtonsIn();
    void ShowButtons(bool signedIn);

    void Play();
    void PlayAsGuest();
    void Login();
    void Logout();
    /// Whether a tap on an entry button counts; plays its click if so.
    bool AcceptClick() const;

    void FBLoginFinishListener(bool success);
    void ActOnCloudDecision(DataExecuteType decision);
    void ShowToast(const std::string& text, float seconds);
    void loadLevel();

    Ref<Skeleton> m_coverAnim;
    Ref<Object> m_PlayButton, m_FbLoginButton, m_FbLogoutButton, m_GuestButton;
    /// Whether signing in is offered.
    bool use_fb = true;

    bool isEnd = false;
    int EscapeTime = 0;
    Ref<Object> exitPopup_;
    /// Lives for as long as a login is awaited.
    Ref<Tweener> loginTimeOut_;
    bool isWaitingLogin = false;
    Ref<GameToast> toast;
};

}  // namespace quintaro
