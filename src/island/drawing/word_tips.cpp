#include "island/drawing/word_tips.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(WordTipShow);
REGISTER_COMPONENT(WordMsgTipManager);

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
