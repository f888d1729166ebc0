#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quintaro {

/// A coin of an energy event's reward that bursts out, swells, and flies to the top bar's coin counter.
class ActivityEnergyReward : public Component {
public:
    void Bind(Binder& bind) override;

    /// Bursts at the item, glides `distance` along x and swells, then shrinks and fades along a curve to the coin
    /// counter, where it rings, calls `flyEndAct` and bursts again before it goes. Without a top bar the coin lands
    /// where it stands, so `flyEndAct` always runs.
    void InitFlyReward(float distance, std::function<void()> flyEndAct);

private:
    Routine Fly(float distance);
    void Land();

    Template trailingEffect;
    Ref<Image> itemImg;
    Curve changeScaleCurve;
    std::function<void()> flyEndAct_;
};

}  // namespace quintaro
