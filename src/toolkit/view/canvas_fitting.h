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

/// Spreads its children apart on a screen taller than 9:16, so that the height it adds is shared among the gaps of a
/// composition instead of lying in one band. "reserve" is the height at the bottom edge that keeps its size (a pile, a
/// margin): what is set out above it keeps its proportions from the edges of what is left. It acts once, when the
/// object wakes, on the children that are anchored to one height; those stretched between anchors stay as they are.
class TallSpread final : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    /// Where a child at `height` goes, for the edge or middle that it is anchored to at `anchor` (0 bottom, 1 top).
    static float Spread(float height, float anchor, float reserve, float viewHeight);

private:
    float reserve_ = 0;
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
