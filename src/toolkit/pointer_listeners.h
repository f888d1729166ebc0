#pragma once

#include <functional>

#include "engine/ui/pointer.h"

namespace quintaro {

/// A handler that also knows selection: its object is selected by a press on it, until the next press elsewhere.
class SelectableHandler : public PointerHandler {
protected:
    /// Call on a press.
    void Select();
    virtual void OnSelect() = 0;
    virtual void OnUpdateSelected() = 0;

private:
    Routine StaySelected();

    RoutineHandle selection_;
};

/// Hooks a button in code: `EventTriggerListener::Get(button).onClick = [this](Ref<Object>) { ... };`
/// One handler per kind of event; assigning replaces the earlier one. A handler that captures `this` belongs on an
/// object that dies no later than `this` does.
class EventTriggerListener final : public SelectableHandler {
public:
    using VoidDelegate = std::function<void(Ref<Object>)>;
    using VoidDelegate2 = std::function<void(Ref<Object>, const PointerEvent&)>;

    /// The object's listener, added when it has none.
    static EventTriggerListener& Get(Ref<Object> go);

    bool IsButton() const override { return onClick || onClick2; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Relay(onUp); }
    void OnPointerEnter(const PointerEvent&) override { Relay(onEnter); }
    void OnPointerExit(const PointerEvent&) override { Relay(onExit); }

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
    /// Called on a click only when `onClick` is not set.
    VoidDelegate2 onClick2;

private:
    void OnSelect() override { Relay(onSelect); }
    void OnUpdateSelected() override { Relay(onUpdateSelect); }
    /// Takes a copy, since a handler may replace itself.
    void Relay(VoidDelegate handler) const;
};

/// The pointer events of an object as signals, for any number of listeners. Drags go on to a scroll view above unless
/// somebody listens for them here.
class GuiEvt final : public SelectableHandler {
public:
    using Event = Signal<Ref<Object>, const PointerEvent&>;

    bool IsButton() const override { return click.HasListeners(); }
    bool TakesDrags() const override;
    bool TakesScrolls() const override { return scroll.HasListeners(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { clickUp(object(), event); }
    void OnPointerClick(const PointerEvent& event) override { click(object(), event); }
    void OnPointerEnter(const PointerEvent& event) override { enter(object(), event); }
    void OnPointerExit(const PointerEvent& event) override { exit(object(), event); }
    void OnBeginDrag(const PointerEvent& event) override { dragStart(object(), event); }
    void OnDrag(const PointerEvent& event) override { drag(object(), event); }
    void OnEndDrag(const PointerEvent& event) override { dragEnd(object(), event); }
    void OnDrop(const PointerEvent& event) override { drop(object(), event); }
    void OnScroll(const PointerEvent& event) override { scroll(object(), event); }

    Event dragStart, drag, drop, dragEnd, click, clickDown, enter, exit, clickUp, scroll;
    Signal<Ref<Object>> select, updateSelected;

private:
    void OnSelect() override { select(object()); }
    void OnUpdateSelected() override { updateSelected(object()); }
};

namespace Common_Expand {
/// The object's `GuiEvt`, added when it has none.
GuiEvt& onGui(Ref<Object> go);
}  // namespace Common_Expand

/// Switches every button of the scene off and on. A new scene starts with them on.
namespace UIEventSystem {
bool EnableInput();
void EnableInput(bool enabled);
}  // namespace UIEventSystem

}  // namespace quintaro
