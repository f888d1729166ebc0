#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"

namespace quintaro {

/// A word that pops up at a point of the island for a second: the reason a placement was refused.
class WordTipShow final : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Show(const std::string& str);
    void FitSize();

    Ref<Text> msgTxt;
    Ref<Object> bg;
    float bgAddWidth = 200;
    std::function<void(Ref<WordTipShow>)> releaseEvent;

    static constexpr float kSeconds = 1;

private:
    Vec3 restScale_{1};
    Ref<Tweener> hide_;
};

class WordMsgTipManager final : public Component {
public:
    static inline Ref<WordMsgTipManager> instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    static void ShowAtPos(Vec3 worldPosition, const std::string& msg);

    Ref<Object> tipPre;

private:
    std::vector<Ref<WordTipShow>> _pool;
};

}  // namespace quintaro
