#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Lets the goal slots slide apart into the room on their right, and close up again. It goes on the head-up display.
class GoalSpread : public Component {
public:
    /// Takes over from a slide that is under way. Closing up starts after a short pause.
    void ChangeCollectionPos(bool isSpread);

private:
    void SetPadding(float padding);

    static constexpr float kClosedPadding = 350;
    /// The room left free on the right of the slots.
    float padding_ = kClosedPadding;
};

}  // namespace quintaro
