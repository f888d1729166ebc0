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

void WordTipShow::Show(const std::string& str) {
    msgTxt->SetText(str);
    FitSize();
    object()->SetActive(true);
    object()->SetScale(Vec3(0.5f));
    tween::Scale(object(), 1.0f, 0.2f).SetEase(Ease::OutBack);
    delayCall(this, kSeconds, [this] {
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
