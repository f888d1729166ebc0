#pragma once

#include <functional>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Hooks a button in code: `EventTriggerListener::Get(button).onClick = [this](Ref<Object>) { ... };`
/// One handler per kind of event; assigning replaces the earlier one. A handler that captures `this` belongs on an
/// object that dies no later than `this` does.
class EventTriggerListener : public Component {
public:
    using VoidDelegate = std::function<void(Ref<Object>)>;
    using VoidDelegate2 = std::function<void(Ref<Object>, const PointerEvent&)>;

    /// The object's listener, added when it has none.
    static EventTriggerListener& Get(Ref<Object> go);

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
    /// Called on a click only when `onClick` is not set.
    VoidDelegate2 onClick2;
};

/// The pointer events of an object as signals, for any number of listeners.
class GuiEvt : public Component {
public:
    using Event = Signal<Ref<Object>, const PointerEvent&>;

    Event dragStart, drag, drop, dragEnd, click, clickDown, enter, exit, clickUp, scroll, select, updateSelected;
};

namespace Common_Expand {
/// The object's `GuiEvt`, added when it has none.
GuiEvt& onGui(Ref<Object> go);
}  // namespace Common_Expand

/// Switches every button of the scene off and on.
namespace UIEventSystem {
bool EnableInput();
void EnableInput(bool enabled);
}  // namespace UIEventSystem

}  // namespace quintaro
