#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

/// A finger on a touch screen. The first finger also moves the pointer, as the window reports it as the mouse too.
struct Touch {
    int64_t finger = 0;
    /// In window pixels from the top left.
    Vec2 pixel;
    /// How far it moved in this frame.
    Vec2 delta;
};
/// The fingers down in this frame, in the order they touched; none while a modal object lives.
const std::vector<Touch>& Touches();

/// The back key went down in this frame.
bool BackPressed();
/// What was typed in this frame; '\b' is a backspace and '\n' the enter key.
const std::string& Typed();

/// While `object` lives, only it and what is below it can be hit, and the raw state above reads as idle.
void SetModal(Ref<Object> object);
Ref<Object> Modal();
/// The back key, for the modal object.
bool ModalBackPressed();

/// A stack of takers of the back key, newest on top. While one lives, a press of the back key goes to the newest live
/// one alone and reads as not pressed everywhere else. Pushing an owner again moves it to the top.
void PushBackTaker(Owner owner, Callback take);
void RemoveBackTaker(Owner owner);
/// A taker that answers the back key with nothing: what is on top has no way back yet (a popup that only claims, or one
/// still opening), so the press reaches no older taker and no screen beneath. The takers of the holder's own tree stand
/// above it, whenever they came, so that its popup's close button still takes the key. Removed as a taker is.
void PushBackHolder(Owner owner, Ref<Object> holder);
/// Those that still live and answer the key with a call; the holders are not counted.
int BackTakerCount();
/// While set, the takers are passed over.
void SetBackTakersBanned(bool banned);

/// What the window or the driver feeds in. Events are queued, and a frame takes at most one change of the button.
struct Event {
    enum class Kind { Move, Down, Up, Wheel, Back, Type, FingerDown, FingerMove, FingerUp };

    Kind kind;
    /// In window pixels from the top left.
    Vec2 pixel = {};
    float wheel = 0;
    std::string text = {};
    /// Which finger, for the finger kinds.
    int64_t finger = 0;
};

void Post(Event event);
/// Takes this frame's events from the queue and sends them to the handlers.
void Dispatch();

}  // namespace quintaro::Input
