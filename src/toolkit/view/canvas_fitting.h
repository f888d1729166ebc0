#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// How large a 9:16 layout is drawn, as a share of the screen's width: as tall as the screen, except that screens at
/// least twice as tall as wide keep it at their width.
float AspectScale(int width, int height);

/// Beside a `Canvas`: shrinks it until the whole layout fits, where the scene's camera shows less than that.
class WholeLayout final : public Component {
public:
    void Awake() override;
    void OnEnable() override { Fit(); }

private:
    void Fit();
};

/// Scales the child "Scaler" by `AspectScale` when it starts.
class CanvasAdjust final : public Component {
public:
    void Start() override;
};

/// Gives the child "Scaler" the layout's width and the screen's shape when it starts.
class CanvasAdjust2 final : public Component {
public:
    void Start() override;
};

/// Lets its canvas move with the world: the object keeps the view's size, but no longer ignores the camera.
class CanvasAdjust3 final : public Component {
public:
    void Start() override;
};

/// Scales its own object by `AspectScale` when it starts.
class CanvasAdjust4 final : public Component {
public:
    void Start() override;
};

/// Pulls the top edge of its stretched rectangle out of a screen's notch, by at most "mMaxLimite".
class SafeAreaContent final : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    /// `unsafeHeight` is how much of the screen's height lies outside the safe area.
    void Fit(float unsafeHeight);

private:
    float mMaxLimite = 60;
    float pulled_ = 0;
};

}  // namespace quintaro
