#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Motions that add to whatever else moves the object.
void SpinForever(Ref<Object> object, float secondsPerTurn);
void Drift(Ref<Object> object, Vec2 distance, float seconds);

/// One fish of a school, of a new size each time it is shown. Big ones swim with slower strokes.
class fish final : public Component {
public:
    void OnEnable() override;
    void setSpeed(float power);
};

/// One mote of a drift of dust, of a new size each time it is shown. Small ones drift and turn faster.
class dust final : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;

    void InitDust(int direction);
    void AddSpeed(float seconds, float degrees);

private:
    /// Big and small.
    std::array<Picture, 2> _dustSprites;
    Ref<Sprite> _dustImg;
};

/// A big cloud that now and then crosses the bottom of the screen from right to left.
class map1_bottom_cloud final : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;

private:
    Routine StartCloudFly();
    void UpdateCloud();

    Ref<Object> _cloudTrans;
};

}  // namespace quintaro
