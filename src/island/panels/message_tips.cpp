#include "island/panels/message_tips.h"

#include "engine/engine.h"
#include "island/panels/float_canvas.h"

namespace quintaro {

REGISTER_COMPONENT(NetWorkWaitCanvas);
REGISTER_COMPONENT(MsgTipCanvas);
REGISTER_COMPONENT(WordTipShow);
REGISTER_COMPONENT(WordMsgTipManager);

void MsgTipCanvas::Bind(Binder& bind) {
    bind.Field("msgTxt", msgTxt);
    bind.Field("banner", banner);
}

void MsgTipCanvas::Awake() {
    instance = this;
}

void MsgTipCanvas::OnEnable() {
    if (!_showing) return;
    _showing = false;  // the routine stopped when the canvas went off
}

void MsgTipCanvas::Show(std::string msg) {
    object()->SetActive(true);
    _msgList.push_back(std::move(msg));
    if (!_showing) StartRoutine(ShowRoutine());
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
    if (_msgList.empty()) {
        _showing = false;
        object()->SetActive(false);
        co_return;
    }
    StartRoutine(ShowRoutine());
}

Ref<NetWorkWaitCanvas> NetWorkWaitCanvas::Instance() {
    return PanelInstance(instance, "VIdide/Canvas/NetWorkWaitCanvas");
}

void CommonMsgTipExtend::ShowTip(std::string str) {
    PanelInstance(MsgTipCanvas::instance, "VIdide/Canvas/MsgTipCanvas")->Show(std::move(str));
}

void WordTipShow::Bind(Binder& bind) {
    bind.Field("msgTxt", msgTxt);
    bind.Field("bg", bg);
    bind.Field("bgAddWidth", bgAddWidth);
}

void WordTipShow::Awake() {
    restScale_ = object()->scale();
}

void WordTipShow::Show(const std::string& str) {
    constexpr float kPopFrom = 0.5f, kPopSeconds = 0.2f;
    msgTxt->SetText(str);
    FitSize();
    object()->SetActive(true);
    // The tip is scaled down from screen units to the island's: it pops relative to that.
    tween::Kill(object());
    object()->SetScale(restScale_ * kPopFrom);
    tween::Scale(object(), restScale_, kPopSeconds).SetEase(Ease::OutBack);
    if (hide_) hide_->Kill();  // a tip shown again stays its full second
    hide_ = delayCall(this, kSeconds, [this] {
        if (releaseEvent) return releaseEvent(this);
        Destroy(object());
    });
}

void WordTipShow::FitSize() {
    bg->sizeDelta.x = msgTxt->PreferredSize().x + bgAddWidth;
}

void WordMsgTipManager::Bind(Binder& bind) {
    bind.Field("tipPre", tipPre);
}

void WordMsgTipManager::Awake() {
    instance = this;
    tipPre->SetActive(false);
}

void WordMsgTipManager::ShowAtPos(Vec3 worldPosition, const std::string& msg) {
    const Ref<WordMsgTipManager> self = instance;
    if (!self) return;
    std::erase_if(self->_pool, [](const auto& t) { return !t; });
    Ref<WordTipShow> tip;
    if (!self->_pool.empty()) {
        tip = self->_pool.front();
        self->_pool.erase(self->_pool.begin());
    } else {
        tip = Instantiate(self->tipPre, self->tipPre->parent())->Get<WordTipShow>();
        tip->releaseEvent = [manager = self](Ref<WordTipShow> t) {
            if (!manager) return Destroy(t->object());
            if (std::ranges::find(manager->_pool, t) == manager->_pool.end()) manager->_pool.push_back(t);
            t->object()->SetActive(false);
        };
    }
    tip->object()->SetPosition(worldPosition);
    tip->Show(msg);
}

}  // namespace quintaro
