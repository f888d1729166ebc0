/*
 * Turns queued device events into a pointer state for each frame and into calls on the handlers
 * under the pointer. Post fills the queue; Dispatch takes events up to the next change of the
 * button, offers the back key to the newest taker and then runs press, drag, release and scroll in
 * that order. The free functions read the same per-run state, and many of them report nothing
 * while a modal object is set.
 */
#include "engine/ui/input.h"

#include <algorithm>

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
constexpr Takes kScrolls = &PointerHandler::TakesScrolls;

class Pointer {
public:
    // `pressed`, `released`, `back` and `typed` last until the next call, while `held` and the
    // position carry over.
    void Dispatch() {
        const Vec2 before = event.position;
        pressed = released = back = false;
        typed.clear();
        event.wheel = 0;
        for (Touch& touch : touches) touch.delta = Vec2(0);
        TakeEvents();
        // A new press may be far from the last position, and that jump is no drag.
        event.delta = pressed ? Vec2(0) : event.position - before;
        if (back) GiveBackToTaker();

        if (pressed) Press();
        // On release `held` is already false, but the last stretch of movement still counts.
        if ((held || released) && event.delta != Vec2(0)) Drag();
        if (released) Release();
        if (event.wheel != 0) Scroll();
    }

    /// To the topmost thing hit that takes the wheel, itself or through an object above it in the tree. What takes
    /// drags but not the wheel, such as an item on the island, lets it through to what lies under it, like the view
    /// that zooms there; anything else hit keeps it.
    void Scroll() {
        event.hit = HitTest(event.position);
        for (const Ref<Object>& hit : HitTestAll(event.position)) {
            if (const Ref<Object> taker = HandlerAbove(hit, kScrolls))
                return Send(taker, kScrolls, &PointerHandler::OnScroll);
            if (!HandlerAbove(hit, kDrags)) return;
        }
    }

    // An empty `take` marks a holder: it uses up the key and does nothing.
    struct BackTaker {
        Owner owner;
        Callback take;
    };
    /// More than so many entries are swept of the dead ones.
    static constexpr size_t kMostBackTakers = 30;

    // Looks from the newest down for a live owner. If there is none, `back` stays set for
    // BackPressed to report.
    void GiveBackToTaker() {
        if (backTakersBanned || modal) return;  // a modal sheet above everything takes the key itself
        while (!backTakers.empty()) {
            // A copy, because the callback may add or remove takers and so move the list's
            // entries.
            BackTaker top = backTakers.back();
            if (!top.owner) {
                backTakers.pop_back();
                continue;
            }
            back = false;
            if (top.take) Guarded([&] { top.take(); });
            break;
        }
        // Only dead entries on top are popped above; those below a live one pile up until this
        // sweep.
        if (backTakers.size() > kMostBackTakers) std::erase_if(backTakers, [](const BackTaker& t) { return !t.owner; });
    }

    std::vector<BackTaker> backTakers;
    bool backTakersBanned = false;
    std::deque<Event> queue;
    PointerEvent event;
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool back = false;
    std::string typed;
    std::vector<Touch> touches;
    Ref<Object> modal;

private:
    /// Stops at a change of the button, so that the game sees even the quickest tap or flick over several frames.
    void TakeEvents() {
        bool moved = false;
        for (; !queue.empty() && !pressed && !released && !back; queue.pop_front()) {
            const Event& next = queue.front();
            if (TakeFinger(next)) continue;
            // Leaves the release in the queue, so that the movement gets a frame of its own. Down,
            // Move, Move, Up takes three frames: the press, both moves, the release.
            if (next.kind == Event::Kind::Up && moved && held) return;
            if (next.kind != Event::Kind::Back && next.kind != Event::Kind::Type)
                event.position = Screen::PixelToView(next.pixel);
            switch (next.kind) {
                case Event::Kind::Move: moved = true; break;
                // A second Down while held is no new press, and an Up without a Down no release.
                case Event::Kind::Down: pressed = !std::exchange(held, true); break;
                case Event::Kind::Up: released = std::exchange(held, false); break;
                case Event::Kind::Wheel: event.wheel += next.wheel; break;
                case Event::Kind::Back: back = true; break;
                case Event::Kind::Type: typed += next.text; break;
                default: break;
            }
        }
    }

    /// Fingers change no button: each of their events is taken as it comes.
    bool TakeFinger(const Event& next) {
        using enum Event::Kind;
        if (next.kind != FingerDown && next.kind != FingerMove && next.kind != FingerUp) return false;
        const auto found = std::ranges::find(touches, next.finger, &Touch::finger);
        if (next.kind == FingerUp) {
            if (found != touches.end()) touches.erase(found);
        } else if (found != touches.end()) {
            // Several moves in one frame add up. A Down of a known finger counts as a move, and a
            // Move of an unknown one is ignored.
            found->delta += next.pixel - found->pixel;
            found->pixel = next.pixel;
        } else if (next.kind == FingerDown) {
            touches.push_back({next.finger, next.pixel, Vec2(0)});
        }
        return true;
    }

    // Fixes both targets for the whole gesture, wherever the pointer goes next. They may differ,
    // as with a button inside a list.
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
        // Once begun, the drag goes on even if the pointer returns within the threshold; the next
        // press resets it.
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
        // Decided before OnPointerUp, whose handlers may change what lies under the pointer.
        // Without a drag target `dragging_` stays false, so even a long way round ends in a click
        // if it comes back to the same object.
        const bool clicked = !dragging_ && HandlerAbove(event.hit, kPresses) == pressTarget_;
        Send(pressTarget_, kPresses, &PointerHandler::OnPointerUp);
        if (clicked) Send(pressTarget_, kPresses, &PointerHandler::OnPointerClick);
        if (dragging_) {
            // The object under the pointer gets OnDrop before the dragged one hears of the end.
            Send(HandlerAbove(event.hit, kDrags), kDrags, &PointerHandler::OnDrop);
            Send(dragTarget_, kDrags, &PointerHandler::OnEndDrag);
        }
        Hover(nullptr);
    }

    void Hover(Ref<Object> target) {
        if (target == hovered_) return;
        // The new target is stored before any handler runs.
        Send(std::exchange(hovered_, target), kPresses, &PointerHandler::OnPointerExit);
        Send(target, kPresses, &PointerHandler::OnPointerEnter);
    }

    void Send(Ref<Object> target, Takes takes, Call call) const {
        if (!target) return;
        const Ref<Button> button = target->Get<Button>();
        // OnPointerUp still gets through, so that a button made non-interactable while held can
        // spring back.
        if (button && !button->interactable && call != &PointerHandler::OnPointerUp) return;
        for (const Ref<PointerHandler> handler : target->GetAll<PointerHandler>()) {
            // Checked for each handler in turn, as an earlier one may have switched it off.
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

/// Whether the owner is the object `tree` or lies below it, itself or as a component of such an object.
bool IsIn(Owner owner, Ref<Object> tree) {
    Ref<Object> object = owner.As<Object>();
    if (const Ref<Component> component = owner.As<Component>()) object = component->object();
    // Compares roots, so `tree` has to be a root itself, as PushBackHolder makes sure.
    return object && object->root() == tree;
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

const std::vector<Touch>& Touches() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Touch> none;
    return Modal() ? none : State().touches;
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
    // With a modal object set, GiveBackToTaker leaves the key alone, so it can be read here.
    return State().back;
}

void PushBackTaker(Owner owner, Callback take) {
    auto& takers = State().backTakers;
    // An owner has one entry at most; pushing again moves it to the top.
    std::erase_if(takers, [&](const Pointer::BackTaker& t) { return !t.owner || t.owner == owner; });
    takers.push_back({owner, std::move(take)});
}

void PushBackHolder(Owner owner, Ref<Object> holder) {
    auto& takers = State().backTakers;
    std::erase_if(takers, [&](const Pointer::BackTaker& t) { return !t.owner || t.owner == owner; });
    const Ref<Object> tree = holder->root();
    // The holder goes just below the first taker of its own tree: A, B, C with B and C in the tree
    // become A, holder, B, C. B and C still get the key, and A does not while the holder lives. If
    // the tree has no taker, the holder goes on top.
    const auto own = std::ranges::find_if(takers, [&](const Pointer::BackTaker& t) { return IsIn(t.owner, tree); });
    takers.insert(own, {owner, {}});
}

void RemoveBackTaker(Owner owner) {
    auto& takers = State().backTakers;
    const auto found = std::find_if(takers.rbegin(), takers.rend(), [&](const auto& t) { return t.owner == owner; });
    // The base of a reverse iterator lies one past its element, hence the step on before
    // converting.
    if (found != takers.rend()) takers.erase(std::next(found).base());
}

int BackTakerCount() {
    // Holders and dead owners do not count.
    return static_cast<int>(std::ranges::count_if(State().backTakers, [](const auto& t) { return t.owner && t.take; }));
}

void SetBackTakersBanned(bool banned) {
    State().backTakersBanned = banned;
}

void Post(Event event) {
    State().queue.push_back(std::move(event));
}

void Dispatch() {
    State().Dispatch();
}

}  // namespace quintaro::Input
