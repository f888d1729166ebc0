#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// A push rocket's look and the number it still needs.
class PushRocketManager : public Component {
public:
    /// A counted piece has landed on the rocket: shows the count and reacts.
    void OnPieceArrived();
};

}  // namespace quintaro
