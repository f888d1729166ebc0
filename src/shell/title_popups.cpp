/*
 * Holds three popups: the privacy notice, the choice between server and device progress, and the
 * question whether to leave the game. Each has an isEnd flag that makes taps on its answer buttons
 * count no more once it is closing. The privacy notice reports back through the callback given to
 * Open, while the other two act on the services directly and then remove themselves from view.
 */
#include "shell/title_popups.h"

#include "core/save/game_data.h"
#include "engine/engine.h"
#include "platform/native/sdk_agent.h"
#include "platform/server/cloud_save.h"
#include "toolkit/fades.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kPrivacyOpenSeconds = 0.5f;
constexpr float kPrivacyCloseSeconds = 0.4f;
constexpr float kPolicyFadeSeconds = 0.25f;
constexpr float kSyncResultSeconds = 0.5f;
constexpr float kExitFadeSeconds = 0.5f;

}  // namespace

void Popup_Privacy::Open(Callback closed) {
    Instantiate(Template("LevelRes/Shell/PopupPrivacy"))->Get<Popup_Privacy>()->_callBack = std::move(closed);
}

void Popup_Privacy::Bind(Binder& bind) {
    bind.Field("_popup", _popup);
    bind.Field("scroll", scroll_);
    bind.Field("policy", policy_);
    bind.Action("accept", &Popup_Privacy::Accept);
    bind.Action("decline", &Popup_Privacy::Decline);
}

void Popup_Privacy::Start() {
    policy_->SetText(Words(LanguageText::PrivacyContent));
    // The height is measured from the text, so the text must be set first. A preferred height of
    // 812.3 at font size 30 gives 813 + 30 = 843, one font size of room beyond the rounded text.
    policy_->object()->sizeDelta.y = std::ceil(policy_->PreferredSize().y) + policy_->fontSize;
    // Set after the height, because a normalised position is relative to the length of the
    // content.
    scroll_->SetNormalizedPosition(1);
    MyGlidexAdd::FadeTo(object(), 1, kPrivacyOpenSeconds, Ease::OutCirc);
    tween::Scale(_popup, 0.0f, kPrivacyOpenSeconds).From().SetEase(Ease::OutBack);
}

void Popup_Privacy::PrivacyClick(bool accept) {
    // The exchange tests and sets the flag in one step, so a second tap during the closing
    // animation can neither change the answer nor run the callback twice.
    if (std::exchange(isEnd, true)) return;
    LF_SDKAgent::Instance().SetPrivacy(accept);
    // Set for a refusal as well: it records that an answer was given, while SetPrivacy above
    // carries which one.
    M_GameData::SetIsPrivacyProvided(true);
    PlayClick();
    tween::Fade(policy_, 0, kPolicyFadeSeconds);
    MyGlidexAdd::FadeTo(object(), 0, kPrivacyCloseSeconds);
    // The callback waits for the scaling to end, 0.4 seconds after the tap, so what follows does
    // not start under the popup.
    tween::Scale(_popup, 0.0f, kPrivacyCloseSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
        Destroy(object());
        if (_callBack) _callBack();
    });
}

void PopupCanvas_Sync::Bind(Binder& bind) {
    bind.Field("Text_Content", Text_Content);
    bind.Field("yes", yes_);
    bind.Field("no", no_);
    bind.Field("ok", ok_);
    bind.Action("yes", &PopupCanvas_Sync::ClickButtonYES);
    bind.Action("no", &PopupCanvas_Sync::ClickButtonNO);
    bind.Action("ok", &PopupCanvas_Sync::ClickButtonOK);
}

void PopupCanvas_Sync::Start() {
    // The wording follows the same test that decides in ClickButtonNO what a refusal does.
    Text_Content->SetText(Words(LF_SDKServerHelper::IsProgressForeign() ? "sync_foreign" : "sync_question"));
    UIMovement::UI_MoveIn_Popup(object()->Child("Scaler"), true);
}

void PopupCanvas_Sync::ClickButtonYES() {
    if (isEnd) return;
    PlayClick();
    // The record was fetched before this popup opened, so the answer comes at once and none can arrive late.
    LF_SDKServerHelper::Instance().SyncPlayerData([this](bool success) {
        if (success) {
            Text_Content->SetText(Words("sync_success"));
            // The popup stays for half a second so that the success text can be seen; MoveOut sets
            // isEnd at once, which blocks both answers meanwhile.
            return MoveOut(kSyncResultSeconds);
        }
        // Nothing was changed, which the player must be able to read before the popup goes.
        Text_Content->SetText(Words("sync_refused"));
        yes_->SetActive(false);
        no_->SetActive(false);
        ok_->SetActive(true);
        // Stops the yes and no handlers. ClickButtonOK does not look at isEnd, so it can still
        // close the popup from this state.
        isEnd = true;
    });
}

void PopupCanvas_Sync::ClickButtonOK() {
    PlayClick();
    UIMovement::UI_MoveOut_Popup(object()->Child("Scaler"), true);
}

void PopupCanvas_Sync::ClickButtonNO() {
    if (isEnd) return;
    PlayClick();
    if (LF_SDKServerHelper::IsProgressForeign()) {
        // Refusing does not keep foreign progress: this is the same call that the title makes for
        // StartANewGame. Otherwise the progress stays and only the new-record mark is cleared.
        ForgetProgress();
    } else {
        M_GameData::SetIsNewRecord(false);
    }
    MoveOut(0);
}

void PopupCanvas_Sync::MoveOut(float delay) {
    isEnd = true;
    delayCall(this, delay, [this] { UIMovement::UI_MoveOut_Popup(object()->Child("Scaler"), true); });
}

void ExitAppManager::Bind(Binder& bind) {
    bind.Action("ui_btnExit", &ExitAppManager::ui_btnExit);
    bind.Action("ui_btnClose", &ExitAppManager::ui_btnClose);
}

void ExitAppManager::Awake() {
    // The back key means "play on", and reaches nothing under the question meanwhile.
    Input::PushBackTaker(this, [this] { ui_btnClose(); });
}

void ExitAppManager::ui_btnExit() {
    if (isEnd) return;
    LF_SDKAgent::Instance().AndroidQuitGame();
    Destroy(object());
}

void ExitAppManager::ui_btnClose() {
    if (std::exchange(isEnd, true)) return;
    PlayClick();
    MyGlidexAdd::FadeTo(object(), 0, kExitFadeSeconds);
    // The object lives exactly as long as its fade. Until then isEnd makes ui_btnExit ignore a
    // late tap.
    DestroyAfter(object(), kExitFadeSeconds);
}

REGISTER_COMPONENT(Popup_Privacy);
REGISTER_COMPONENT(PopupCanvas_Sync);
REGISTER_COMPONENT(ExitAppManager);

}  // namespace quintaro
