#include "engine/ui/input.h"

#include <deque>

#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace quintaro::Input {
namespace {

/// A press that wanders further than this is a drag.
constexpr float kDragThreshold = 24;

using Call = void (PointerHandler::*)(const PointerEvent&);
using Takes = bool (PointerHandler::*)() const;
constexpr Takes kPresses = &PointerHandler::TakesPresses;
constexpr Takes kDrags = &PointerHandler::TakesDrags;

class Pointer {
public:
    void Dispatch() {
        const Vec2 before = event.position;
        pressed = released = back = false;
        typed.clear();
        event.wheel = 0;
        TakeEvents();
        event.delta = pressed ? Vec2(0) : event.position - before;

        if (pressed) Press();
        if ((held || released) && event.delta != Vec2(0)) Drag();
        if (released) Release();
        if (event.wheel != 0) {
            event.hit = HitTest(event.position);
            Send(HandlerAbove(event.hit, kDrags), kDrags, &PointerHandler::OnScroll);
        }
    }

    std::deque<Event> queue;
    PointerEvent event;
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool back = false;
    std::string typed;
    Ref<Object> modal;

private:
    /// Stops at a change of the button, so that the game sees even the quickest tap or flick over several frames.
    void TakeEvents() {
        bool moved = false;
        for (; !queue.empty() && !pressed && !released && !back; queue.pop_front()) {
            const Event& next = queue.front();
            if (next.kind == Event::Kind::Up && moved && held) return;
            if (next.kind != Event::Kind::Back && next.kind != Event::Kind::Type)
                event.position = Screen::PixelToView(next.pixel);
            switch (next.kind) {
                case Event::Kind::Move: moved = true; break;
                case Event::Kind::Down: pressed = !std::exchange(held, true); break;
                case Event::Kind::Up: released = std::exchange(held, false); break;
                case Event::Kind::Wheel: event.wheel += next.wheel; break;
                case Event::Kind::Back: back = true; break;
                case Event::Kind::Type: typed += next.text; break;
            }
        }
    }

    void Press() {
        event.pressPosition = event.position;
        event.hit = HitTest(event.position);
        pressTarget_ = HandlerAbove(event.hit, kPresses);
        dragTarget_ = HandlerAbove(event.hit, kDrags);
        dragging_ = false;
        Hover(pressTarget_);
        Send(pressTarget_, kPresses, &PointerHandler::OnPointerDown);
    }

    void Drag() {
        event.hit = HitTest(event.position);
        Hover(HandlerAbove(event.hit, kPresses));
        if (!dragTarget_) return;
        if (!dragging_ && glm::distance(event.position, event.pressPosition) > kDragThreshold) {
            dragging_ = true;
            // A button in a list lets go when the list starts to move.
            if (pressTarget_ != dragTarget_)
                Send(std::exchange(pressTarget_, nullptr), kPresses, &PointerHandler::OnPointerUp);
            Send(dragTarget_, kDrags, &PointerHandler::OnBeginDrag);
        }
        if (dragging_) Send(dragTarget_, kDrags, &PointerHandler::OnDrag);
    }

    void Release() {
        event.hit = HitTest(event.position);
        const bool clicked = !dragging_ && HandlerAbove(event.hit, kPresses) == pressTarget_;
        Send(pressTarget_, kPresses, &PointerHandler::OnPointerUp);
        if (clicked) Send(pressTarget_, kPresses, &PointerHandler::OnPointerClick);
        if (dragging_) {
            Send(HandlerAbove(event.hit, kDrags), kDrags, &PointerHandler::OnDrop);
            Send(dragTarget_, kDrags, &PointerHandler::OnEndDrag);
        }
        Hover(nullptr);
    }

    void Hover(Ref<Object> target) {
        if (target == hovered_) return;
        Send(std::exchange(hovered_, target), kPresses, &PointerHandler::OnPointerExit);
        Send(target, kPresses, &PointerHandler::OnPointerEnter);
    }

    void Send(Ref<Object> target, Takes takes, Call call) const {
        if (!target) return;
        const Ref<Button> button = target->Get<Button>();
        if (button && !button->interactable && call != &PointerHandler::OnPointerUp) return;
        for (const Ref<PointerHandler> handler : target->GetAll<PointerHandler>()) {
            if (handler->activeAndEnabled() && (*handler.*takes)()) Guarded([&] { (*handler.*call)(event); });
        }
    }

    Ref<Object> pressTarget_;
    Ref<Object> dragTarget_;
    Ref<Object> hovered_;
    bool dragging_ = false;
};

Pointer& State() {
    return PerRun<Pointer>();
}

}  // namespace

bool PointerHeld() {
    return State().held && !Modal();
}

bool PointerPressed() {
    return State().pressed && !Modal();
}

bool PointerReleased() {
    return State().released && !Modal();
}

Vec2 PointerPosition() {
    return State().event.position;
}

Vec2 PointerWorld() {
    return PointerPosition() + Screen::CameraOffset();
}

bool BackPressed() {
    return State().back && !Modal();
}

const std::string& Typed() {
    return State().typed;
}

void SetModal(Ref<Object> object) {
    State().modal = object;
}

Ref<Object> Modal() {
    return State().modal;
}

bool ModalBackPressed() {
    return State().back;
}

void Post(Event event) {
    State().queue.push_back(std::move(event));
}

void Dispatch() {
    State().Dispatch();
}

}  // namespace quintaro::Input
