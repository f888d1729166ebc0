/*
 * Gives event popups their shared motion, player picture, frame and closing countdown, and runs
 * the small yes-or-no question. The countdown closes through the virtual `ClosePopup`, so a
 * popup's own way of closing is the one that runs. In the question both buttons share `isEnd`,
 * which lets one answer through.
 */
#include "events/popups/activity_popup_base.h"

#include "core/save/vip.h"
#include "core/util/formatting.h"
#include "engine/engine.h"
#include "platform/native/facade.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"
#include "toolkit/tween/tween_component.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityPopupBase);
REGISTER_COMPONENT(ActivityTips);

namespace {
constexpr float kPictureRetrySeconds = 1;
}  // namespace

void ActivityPopupBase::Bind(Binder& bind) {
    bind.Field("m_Scaler", m_Scaler);
    bind.Field("m_HeadImg", m_HeadImg);
    bind.Field("headFrameBig", headFrameBig);
    bind.Field("headFrameSmall", headFrameSmall);
    bind.Field("headFrameSprite", headFrameSprite);
}

void ActivityPopupBase::InitPopupBase() {
    UIMovement::UI_MoveIn(m_Scaler);
}

void ActivityPopupBase::ClosePopupBase() {
    UIMovement::UI_MoveOut(m_Scaler, true, UIMovement::kPopupCloseSeconds);
}

Routine ActivityPopupBase::CountDownToClose(Ref<Text> label, int (*secondsLeft)()) {
    for (int tick = 0;; ++tick) {
        const int left = secondsLeft();
        label->SetText(M_Functions::GetTimerInHMS(left));
        // A popup opened with 0 seconds left shows that time for a second and closes on the next
        // pass.
        if (tick > 0 && left <= 0) {
            ClosePopup();
            co_return;
        }
        co_await Seconds(1);
    }
}

void ActivityPopupBase::UpdateHeadFrameImage() {
    if (!headFrameBig || !headFrameSmall) return;
    // Index of the big frame, with the small one right after it: 0 and 1, or 2 and 3 for a VIP.
    const int first = M_GameData::IsVIPPlayer() ? 2 : 0;
    headFrameBig->picture = headFrameSprite[first];
    headFrameSmall->picture = headFrameSprite[first + 1];
    headFrameBig->SetNativeSize();
    headFrameSmall->SetNativeSize();
}

void ActivityPopupBase::InitHeadImg() {
    if (!m_HeadImg) return;
    if (const Picture picture = Facade().GetPlayerFacebookPic()) {
        m_HeadImg->picture = picture;
        return;
    }
    // Each failed try schedules one more, so the chain ends with the first picture found.
    delayCall(this, kPictureRetrySeconds, [this] { InitHeadImg(); });
}

void ActivityTips::Bind(Binder& bind) {
    bind.Field("_out", _out);
    bind.Action("no", &ActivityTips::ui_btnNo);
    bind.Action("yes", &ActivityTips::ui_btnYes);
    bind.Action("ui_destroy", &ActivityTips::ui_destroy);
}

void ActivityTips::ui_btnNo() {
    if (isEnd) return;
    PlayClick();
    isEnd = true;
    for (const Ref<TweenComponent>& tween : _out) tween->replay();
}

void ActivityTips::ui_btnYes() {
    if (isEnd) return;
    // Sets `isEnd` before the callback runs, so a tap that arrives during the callback is ignored.
    ui_btnNo();
    if (callBack) callBack();
}

void ActivityTips::ui_destroy() {
    Destroy(object());
}

}  // namespace quintaro
