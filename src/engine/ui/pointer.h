#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Positions are in units of the view, with the origin in the middle.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last frame.
    Vec2 delta;
    /// Notches of the wheel, positive away from the user.
    float wheel = 0;
    /// The topmost thing under the pointer.
    Ref<Object> hit;
};

/// A component that takes the pointer. The topmost collider or blocking image is hit; from its object the event climbs
/// to the first object with a handler that takes its kind, and every such handler there gets it.
/// The order is down, begin-drag, drag, up, then click (no drag, released on the same object) or drop and end-drag.
class PointerHandler : public Component {
public:
    /// Down, up, click, enter and exit.
    virtual bool TakesPresses() const { return true; }
    /// Begin-drag, drag, end-drag and drop.
    virtual bool TakesDrags() const { return false; }
    /// The wheel, which passes over what takes only drags to what lies below.
    virtual bool TakesScrolls() const { return false; }
    /// Whether a player would see it as a button that can be pressed now; the driver lists those.
    virtual bool IsButton() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnDrop(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

/// An unseen box that catches the pointer. Fields: "size" (the object's rectangle when not given), "offset".
class Collider final : public Component {
public:
    void Bind(Binder& bind) override;
    Rect box() const;

    Vec2 size;
    Vec2 offset;
};

/// The topmost object that catches the pointer at a point of the view; absent when there is none.
Ref<Object> HitTest(Vec2 point);
/// Everything under a point of the view that catches the pointer, the topmost first.
std::vector<Ref<Object>> HitTestAll(Vec2 point);
/// The first object from `hit` upwards with a handler that `takes` a kind of event.
Ref<Object> HandlerAbove(Ref<Object> hit, bool (PointerHandler::*takes)() const);
/// The object whose handlers would get a press at that point.
Ref<Object> PressTargetAt(Vec2 point);

}  // namespace quintaro
