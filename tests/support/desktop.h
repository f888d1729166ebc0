#pragma once

#include <SDL_video.h>

#include <array>
#include <utility>

namespace quintaro {

/// What makes SDL draw with its software renderer.
inline constexpr std::array<std::pair<const char*, const char*>, 2> kSoftwareRenderer{
    {{"SDL_RENDER_DRIVER", "software"}, {"SDL_FRAMEBUFFER_ACCELERATION", "0"}}};

#ifdef __SANITIZE_ADDRESS__
/// OpenGL drivers leak, so the sanitized build draws every display it makes with the software renderer.
inline constexpr bool kSoftwareRendererAlways = true;
#else
inline constexpr bool kSoftwareRendererAlways = false;
#endif

/// Puts a window event in SDL's queue as SDL does when the desktop gives the window the focus, takes it away or
/// uncovers it: the offscreen driver has no desktop to do so.
void TellWindow(SDL_Window* window, SDL_WindowEventID kind);

}  // namespace quintaro
