#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// What a level asks of the settings menu, which lives in a higher room.
class LevelMenu : public Component {
public:
    /// The menu of the current scene, set when it wakes.
    static inline Ref<LevelMenu> Instance;

    /// Turns the fan of buttons to its state; `reset` closes it first, `click` also slides the booster buttons.
    virtual void CheckButtonsHide(bool click, bool reset) = 0;
    virtual void CloseBadge() = 0;
    virtual void OfferActiveGifts() = 0;

    /// Asks whether the player means to give up, listing what would be lost. Confirming runs `onConfirm` and closes the
    /// question; staying only closes it.
    virtual void ConfirmGivingUp(Callback onConfirm) = 0;

    /// The parts that rise and sink with the bottom of the display.
    virtual std::vector<Ref<Object>> BottomParts() const = 0;
};

}  // namespace quintaro
