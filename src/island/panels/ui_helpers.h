#pragma once

#include <string>

#include "engine/motion/animation.h"
#include "engine/render/graphic.h"
#include "engine/ui/pointer.h"

namespace quintaro {

/// A button that plays clips: one as it comes in, one on each click and one looping in between, and one as it goes.
/// Fields: "clickClip", "inClip", "outClip", "loopClip" (clip paths), "aniType", "delay".
class CommonAniBtt final : public PointerHandler {
public:
    enum class AniType { None, InAndLoop, Loop };

    void Bind(Binder& bind) override;
    void OnEnable() override;
    bool IsButton() const override { return true; }
    void OnPointerClick(const PointerEvent&) override;

    void Show();
    void Hide();
    void DoHide() { object()->SetActive(false); }
    void ClickAni();
    void PlayClip(const std::string& clip);
    void PlayClipThenLoop(const std::string& clip);

    /// The click as wired in a template, then the one of the code.
    Signal<> onClick, onClickEvent;
    std::string _clickClip, _inClip, _outClip, _loopClip;
    AniType aniType = AniType::InAndLoop;
    float delay = 0.4f;

    static constexpr float kHideSeconds = 0.3f;

private:
    Animation& Ani();
    Routine DelayIn(float seconds);

    Ref<Animation> _ani;
};

/// Gives a sprite a size in the units of the screen's layout, by one of several rules.
/// Fields: "mode", "size", "scale", "normalWidth".
class UISpriteRendererHelp final : public Component {
public:
    enum class Mode {
        CustomPixel,
        OriginalPixel,
        AutoHeight,
        AutoHeightByNormalWidth,
        ByScaleXY,
        ByScale,
        ByRectTransform,
        None,
    };

    void Bind(Binder& bind) override;
    void OnEnable() override { ReCalculateScale(); }

    void ReCalculateScale();
    Vec2 size() const { return _size; }
    void SetSize(Vec2 value);
    const Picture& sprite() { return Render().picture; }
    void SetSprite(const Picture& picture);
    Sprite& spriteRender() { return Render(); }

    Mode _mode = Mode::CustomPixel;
    Vec2 _size{100, 100};
    float _scale = 1;
    float _normalWidth = 80;

private:
    Sprite& Render();

    Ref<Sprite> _render;
};

}  // namespace quintaro
