#pragma once

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A push rocket's look and the number it still needs.
class PushRocketManager : public Component {
public:
    void Bind(Binder& bind) override;

    void SetRocket(Forward way, M_ItemColor colour, int need);
    M_ItemColor needColor() const { return colour_; }
    /// It goes on below 0 once the rocket is armed.
    int needNum = 0;

    void SetNumText();
    /// A counted piece has landed on the rocket: shows the count and reacts.
    void OnPieceArrived();

    // From the count running out to the end of the flight, in this order.
    void Arm();
    void WindUp();
    void TakeOff();
    /// Flies on out of sight.
    void AlphaGone(float seconds);
    /// Fades, if it has not yet, and is destroyed after `seconds`.
    void Retire(float seconds);

private:
    Ref<Skeleton> rocketAnim;
    Ref<Text> numText;
    /// The sparks while it is armed, and the trail in flight.
    Ref<Object> effectStart;
    Ref<Object> effectRun;

    Forward forward = Forward::Up;
    M_ItemColor colour_ = M_ItemColor::Color_Null;
    bool mIsLunach = false;
};

}  // namespace quintaro
