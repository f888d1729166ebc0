#pragma once

#include "engine/ui/pointer.h"

namespace quintaro {

/// Passes presses on a piece, or on anything that hangs below it, to whatever takes them in the board's state: the
/// swap, the armed booster or a jump collector.
class AnimationPlay : public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};

}  // namespace quintaro
