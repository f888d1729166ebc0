/*
 * Passes pointer events on to handlers set in code, and tracks selection with a routine that runs
 * as long as the object stays selected. It also blocks all input by laying a sheet with a collider
 * over the scene.
 */
#include "toolkit/pointer_listeners.h"

#include "engine/engine.h"

namespace quintaro {
namespace {

/// In front of everything but the simulated sheets of the platform.
constexpr int kInputBlockOrder = 1050;

struct InputBlock {
    Ref<Object> sheet;
};

}  // namespace

void SelectableHandler::Select() {
    // The handle holds while `StaySelected` runs, so another press on a selected object does not
    // report a second selection.
    if (selection_) return;
    OnSelect();
    selection_ = StartRoutine(StaySelected());
}

Routine SelectableHandler::StaySelected() {
    co_await NextFrame();
    // A press on the object itself keeps it selected. One elsewhere ends the routine, after which
    // the object can be selected anew.
    while (!Input::PointerPressed() || PressTargetAt(Input::PointerPosition()) == object()) {
        OnUpdateSelected();
        co_await NextFrame();
    }
}

EventTriggerListener& EventTriggerListener::Get(Ref<Object> go) {
    return *go->GetOrAdd<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
    if (onClick) return Relay(onClick);
    // Copied before the call, as in `Relay`, since the handler may replace itself.
    if (const VoidDelegate2 handler = onClick2) handler(object(), event);
}

void EventTriggerListener::OnPointerDown(const PointerEvent&) {
    if (onSelect || onUpdateSelect) Select();
    Relay(onDown);
}

void EventTriggerListener::Relay(VoidDelegate handler) const {
    if (handler) handler(object());
}

// A listener for drops or scrolls alone is enough to keep drags from a scroll view above.
bool GuiEvt::TakesDrags() const {
    return dragStart.HasListeners() || drag.HasListeners() || dragEnd.HasListeners() || drop.HasListeners() ||
           scroll.HasListeners();
}

void GuiEvt::OnPointerDown(const PointerEvent& event) {
    if (select.HasListeners() || updateSelected.HasListeners()) Select();
    clickDown(object(), event);
}

GuiEvt& Common_Expand::onGui(Ref<Object> go) {
    return *go->GetOrAdd<GuiEvt>();
}

bool UIEventSystem::EnableInput() {
    const Ref<Object> sheet = PerRun<InputBlock>().sheet;
    return !sheet || !sheet->activeSelf();
}

void UIEventSystem::EnableInput(bool enabled) {
    // Held by reference, so that a newly made sheet is stored for later calls. Until the first
    // call there is none, which counts as enabled.
    Ref<Object>& sheet = PerRun<InputBlock>().sheet;
    if (!sheet) {
        sheet = Instantiate(Template("UI/Canvas"));
        sheet->SetOrder(kInputBlockOrder);
        sheet->Add<Collider>();
    }
    sheet->SetActive(!enabled);
}

REGISTER_COMPONENT(EventTriggerListener);
REGISTER_COMPONENT(GuiEvt);

}  // namespace quintaro
