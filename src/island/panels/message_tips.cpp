/*
 * Shows queued messages one at a time on a shared banner and loads the waiting screen on demand.
 * Show adds to the queue and starts ShowRoutine only if none is running; the routine takes one
 * message, then restarts itself or switches the canvas off.
 */
#include "island/panels/message_tips.h"

#include "engine/engine.h"
#include "island/panels/float_canvas.h"

namespace quintaro {

REGISTER_COMPONENT(NetWorkWaitCanvas);
REGISTER_COMPONENT(MsgTipCanvas);

void MsgTipCanvas::Bind(Binder& bind) {
    bind.Field("msgTxt", msgTxt);
    bind.Field("banner", banner);
}

void MsgTipCanvas::Awake() {
    instance = this;
}

void MsgTipCanvas::OnEnable() {
    if (!_showing) return;
    // Messages still queued are kept and come first once the next Show starts a routine.
    _showing = false;  // the routine stopped when the canvas went off
}

void MsgTipCanvas::Show(std::string msg) {
    object()->SetActive(true);
    _msgList.push_back(std::move(msg));
    if (_showing) return;
    banner->alpha = 0;  // until the routine puts the words on it, the next frame
    StartRoutine(ShowRoutine());
}

Routine MsgTipCanvas::ShowRoutine() {
    _showing = true;
    co_await NextFrame();
    msgTxt->SetText(_msgList.front());
    _msgList.pop_front();
    tween::Kill(banner);
    banner->SetScale(Vec3(0.6f, 0.6f, 1));
    banner->alpha = 0;
    tween::Scale(banner, 1.0f, 0.2f).SetEase(Ease::OutBack);
    tween::FadeGroup(banner, 1, 0.2f);
    co_await RealSeconds(kShowSeconds);
    tween::FadeGroup(banner, 0, kHideSeconds);
    co_await RealSeconds(kHideSeconds);
    // Checked after the fade, so a message that arrived meanwhile is still shown.
    if (_msgList.empty()) {
        _showing = false;
        object()->SetActive(false);
        co_return;
    }
    // _showing stays true across the restart, so Show keeps queueing and starts no second routine.
    StartRoutine(ShowRoutine());
}

Ref<NetWorkWaitCanvas> NetWorkWaitCanvas::Instance() {
    return PanelInstance(instance, "VIdide/Canvas/NetWorkWaitCanvas");
}

void CommonMsgTipExtend::ShowTip(std::string str) {
    PanelInstance(MsgTipCanvas::instance, "VIdide/Canvas/MsgTipCanvas")->Show(std::move(str));
}

}  // namespace quintaro
