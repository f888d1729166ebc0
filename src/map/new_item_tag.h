#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The bubble over a level's button that shows what the level brings.
class NewItemInMap : public Component {
public:
    /// Whether the level opens a feature of the top bar, whose icon outlasts the bubble to be handed over.
    static bool HandsOverAt(int level);

    void Bind(Binder& bind) override;

    void SetIcon(Picture icon);
    void NewItemMoveIn();
    /// Bursts the bubble and destroys the tag.
    RoutineHandle UnlockNewItem() { return StartRoutine(Burst()); }

private:
    Routine Burst();

    Ref<Image> _Icon;
    Ref<Animation> _anim;
    Ref<Object> _animBreak;
    Curve _moveInCurve{Ease::OutBack};
};

}  // namespace quintaro
