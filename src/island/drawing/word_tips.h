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
    /// The plate takes the words' width and the room around them, on one line.
    void FitSize();
    /// Moves the plate into the window, beside what it must stay clear of, breaking the words into lines where one
    /// line would be wider than the room.
    void KeepInView();

    Ref<Text> msgTxt;
    Ref<Object> bg;
    float bgAddWidth = 200;
    std::function<void(Ref<WordTipShow>)> releaseEvent;

    static constexpr float kSeconds = 1;

private:
    Vec3 restScale_{1};
    Vec3 restOffset_{0};
    Vec2 lineSize_{0};
    float plateHeight_ = 0;
    Ref<Tweener> hide_;
};

class WordMsgTipManager final : public Component {
public:
    static inline Ref<WordMsgTipManager> instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    static void ShowAtPos(Vec3 worldPosition, const std::string& msg);

    /// What the tips stay clear of while it is shown (see `ClearOfTips`): an object and its children.
    static inline std::vector<Ref<Object>> keptClear;

    Ref<Object> tipPre;

private:
    Ref<WordTipShow> tip_;
};

/// Marks its object, such as a column of tools at the window's side, as one that the word tips stay clear of.
class ClearOfTips final : public Component {
public:
    void Bind(Binder&) override {}
    void Awake() override;
};

}  // namespace quintaro
