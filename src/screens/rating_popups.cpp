/*
 * Asks the player for a star rating and, below five stars, for a written comment. Choosing stars
 * brings up the submit button; Submit then either opens the store page and leaves, or opens the
 * comment popup. That popup reports back whether it sent anything, which decides if the rating
 * prompt leaves or can be used again. Each popup guards its exits with its own isEnd.
 */
#include "screens/rating_popups.h"

#include "core/save/daily_rewards.h"
#include "core/util/analytics_names.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "platform/native/facade.h"
#include "platform/server/cloud_save.h"
#include "platform/while_alive.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kCloseButtonDelay = 0.2f;
constexpr float kAfterCommentSeconds = 0.5f;
constexpr float kStarPunchSeconds = 0.3f;
constexpr float kStarPunchScale = 1.25f;

void MoveIn(Ref<Object> popup, Ref<Object> closeButton) {
    UIMovement::UI_MoveIn_Popup(popup->Child("Scaler"), true);
    delayCall(closeButton, kCloseButtonDelay, [closeButton] { closeButton->SetActive(true); });
}

}  // namespace

void PopupManager_Fabulous::Open(Callback closed) {
    Instantiate(Template("LevelRes/Screens/Popup_Fabulous"))->Get<PopupManager_Fabulous>()->closed_ = std::move(closed);
}

void PopupManager_Fabulous::Bind(Binder& bind) {
    bind.Field("Stars", Stars);
    bind.Field("Spr_Star", Spr_Star);
    bind.Field("Button_Close", Button_Close);
    bind.Field("Button_Fabulous", Button_Fabulous);
    bind.Action("close", &PopupManager_Fabulous::Close);
    bind.Action("submit", &PopupManager_Fabulous::Submit);
}

void PopupManager_Fabulous::Start() {
    for (int i = 0; i < kStars; ++i) Stars[i]->Get<Button>()->onClick.Connect(this, [this, i] { SetStars(i + 1); });
    MoveIn(object(), Button_Close);
    Facade().umengEvent_Count(M_Functions::Event_Count_Fabulous_Show);
}

// `count` runs from 1 to 5, as wired in Start. With 3, images 0 to 2 get the lit picture, since `i
// < count` is the index into Spr_Star, and image 2 makes the punch. The submit button is switched
// on here, once there is a rating to send.
void PopupManager_Fabulous::SetStars(int count) {
    StarCount = count;
    for (int i = 0; i < kStars; ++i) Stars[i]->picture = Spr_Star[i < count];
    const Ref<Object> chosen = Stars[count - 1]->object();
    chosen->SetScale(kStarPunchScale);
    tween::Scale(chosen, 1.0f, kStarPunchSeconds).SetEase(Ease::OutBack);
    Button_Fabulous->SetActive(true);
}

void PopupManager_Fabulous::Close() {
    if (std::exchange(isEnd, true)) return;
    PlayClick();
    Leave();
}

void PopupManager_Fabulous::Submit() {
    // isEnd is set before the comment popup opens, so Close and Submit do nothing while it is up.
    if (std::exchange(isEnd, true)) return;
    PlayClick();
    if (StarCount < kStars) return AskForComment();
    Facade().OpenURL(M_Functions::APPURL);
    Facade().umengEvent_Count(M_Functions::Event_Count_Fabulous_Click);
    M_GameData::SetIsPlayerClickFiveStar(true);
    Leave();
}

void PopupManager_Fabulous::AskForComment() {
    PopupManager_Comment::Open(StarCount, WhileAlive(this, [this](bool sent) {
                                   // Closing the comment unsent clears isEnd, so the player can
                                   // submit again or close the prompt. WhileAlive covers a prompt
                                   // that went away first.
                                   isEnd = sent;
                                   if (sent) delayCall(this, kAfterCommentSeconds, [this] { Leave(); });
                               }));
}

void PopupManager_Fabulous::Leave() {
    UIMovement::UI_MoveOut_Popup(object()->Child("Scaler"), true);
    if (closed_) closed_();
}

void PopupManager_Comment::Open(int starCount, std::function<void(bool)> closed) {
    const auto popup = Instantiate(Template("LevelRes/Screens/Popup_Comment"))->Get<PopupManager_Comment>();
    popup->_starCount = starCount;
    popup->closed_ = std::move(closed);
    MoveIn(popup->object(), popup->Button_Close);
}

void PopupManager_Comment::Bind(Binder& bind) {
    bind.Field("_TextInput", _TextInput);
    bind.Field("Button_Close", Button_Close);
    bind.Action("close", &PopupManager_Comment::OnCloseButtonClick);
    bind.Action("send", &PopupManager_Comment::OnCommentButtonClick);
}

void PopupManager_Comment::OnCloseButtonClick() {
    if (!isEnd) Leave(false);
}

void PopupManager_Comment::OnCommentButtonClick() {
    if (isEnd) return;
    LF_SDKServerHelper::Instance().SendComment(_TextInput->text(), _starCount);
    Leave(true);
}

void PopupManager_Comment::Leave(bool sent) {
    isEnd = true;
    UIMovement::UI_MoveOut_Popup(object()->Child("Scaler"), true);
    // Called without a test, so Open must be given a real function; an empty std::function would
    // throw here.
    closed_(sent);
}

REGISTER_COMPONENT(PopupManager_Fabulous);
REGISTER_COMPONENT(PopupManager_Comment);

}  // namespace quintaro
