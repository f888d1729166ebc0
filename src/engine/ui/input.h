#pragma once

#include <string>

#include "engine/base/handle.h"
#include "engine/base/math.h"

/// The raw state of the pointer and keys in this frame, whatever lies under the pointer.
namespace quintaro::Input {

bool PointerHeld();
/// The button went down, or up, in this frame.
bool PointerPressed();
bool PointerReleased();
/// In units of the view, with the origin in the middle.
Vec2 PointerPosition();
/// The point of the world under the pointer.
Vec2 PointerWorld();

/// The back key went down in this frame.
bool BackPressed();
/// What was typed in this frame; '\b' is a backspace and '\n' the enter key.
const std::string& Typed();

/// While `object` lives, only it and what is below it can be hit, and the raw state above reads as idle.
void SetModal(Ref<Object> object);
Ref<Object> Modal();
/// The back key, for the modal object.
bool ModalBackPressed();

/// What the window or the driver feeds in. Events are queued, and a frame takes at most one change of the button.
struct Event {
    enum class Kind { Move, Down, Up, Wheel, Back, Type };

    Kind kind;
    /// In window pixels from the top left.
    Vec2 pixel = {};
    float wheel = 0;
    std::string text = {};
};

void Post(Event event);
/// Takes this frame's events from the queue and sends them to the handlers.
void Dispatch();

}  // namespace quintaro::Input
