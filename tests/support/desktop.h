#pragma once

#include <SDL_video.h>

namespace quintaro {

/// Puts a window event in SDL's queue as SDL does when the desktop gives the window the focus, takes it away or
/// uncovers it: the offscreen driver has no desktop to do so.
void TellWindow(SDL_Window* window, SDL_WindowEventID kind);

}  // namespace quintaro
