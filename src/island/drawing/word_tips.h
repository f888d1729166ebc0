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
    /// Moves the plate into the window, clear of all that the screen's panels draw over the island, breaking the words
    /// into lines where that keeps them nearer their cell.
    void KeepInView();

    Ref<Text> msgTxt;
    Ref<Object> bg;
    float bgAddWidth = 200;
    std::function<void(Ref<WordTipShow>)> releaseEvent;

    static constexpr float kSeconds = 1;

private:
    /// Breaks the words into lines of at most that width, in the tip's units, and fits the plate to them; answers
    /// how many lines they take.
    int BreakAt(float width);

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

    Ref<Object> tipPre;

private:
    Ref<WordTipShow> tip_;
};

}  // namespace quintaro
