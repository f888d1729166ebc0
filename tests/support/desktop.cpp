/*
 * Queues an SDL window event of the given kind; the window itself is left as it is.
 */
#include "support/desktop.h"

#include <SDL_events.h>

namespace quintaro {

void TellWindow(SDL_Window* window, SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

}  // namespace quintaro
