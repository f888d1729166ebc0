// The floor of the benchmark's start-up, memory and idle rows: an SDL window that shows one empty frame, and then,
// given a number of seconds, waits so long for events, as a window does that nobody touches.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 540, 960, 0), -1, 0);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Reading a pixel back waits until the frame has really been drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    // The benchmark's clock stops at this word, as it does at the game's.
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    const Uint32 alone = argc > 1 ? static_cast<Uint32>(std::atof(argv[1]) * 1000) : 0;
    for (const Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < alone; SDL_Delay(10)) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
    }
    std::_Exit(0);
}
