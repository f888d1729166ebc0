/*
 * Measures what the game costs while its player looks elsewhere: the title and a level without the
 * focus, then the same level with its window hidden. A single window goes through the three states
 * in order, told of each change of focus by an event. After each change it runs for a moment
 * before the measure begins.
 */
#include <SDL.h>

#include "app/game_window.h"
#include "engine/engine.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/desktop.h"
#include "support/temporary_folder.h"

namespace quintaro::bench {
namespace {

// Frames already under way when the window's state changes fall into this time and not into the
// measure.
constexpr double kSecondsToSettle = 1;
constexpr double kSecondsMinimised = 4;
constexpr double kMostMinimisedPercent = 2;
constexpr double kSecondsUnfocused = 10;
constexpr double kMostUnfocusedCoresAboveFloor = 0.05;

struct Cost {
    double cores = 0;
    int64_t frames = 0;
};

// Both figures cover just this stretch: the frame counter runs on for the window's whole life, so
// its earlier value is taken off.
Cost Measure(GameWindow& window, double seconds) {
    const int64_t drawnBefore = window.display().framesDrawn();
    const Stopwatch watch;
    RunFor(window, seconds);
    return {.cores = watch.Worked() / watch.Elapsed(), .frames = window.display().framesDrawn() - drawnBefore};
}

Row UnfocusedRow(std::string_view screen, const Cost& cost, double floor) {
    return {
        .what = fmt::format("{} in a window without the focus, for {:.0f} s: processor time and frames drawn", screen,
                            kSecondsUnfocused),
        .measured = fmt::format("{:.3f} cores, {:.3f} above; {} frames", cost.cores, cost.cores - floor, cost.frames),
        .floor = fmt::format("{:.3f} cores", floor),
        .target = fmt::format("at most {} of a core above", kMostUnfocusedCoresAboveFloor),
        .holds = cost.cores - floor <= kMostUnfocusedCoresAboveFloor};
}

}  // namespace

Rows MeasureUnwatched() {
    const double floor = BareWindowCores(kSecondsUnfocused);
    const TemporaryFolder data;
    GameWindow window({.dataFolder = data.path(), .windowWidth = kWidth, .windowHeight = kHeight});
    SDL_Window* sdlWindow = window.display().window();
    // Another window takes the focus, as one put over the game's does.
    RunFor(window, 3);
    TellWindow(sdlWindow, SDL_WINDOWEVENT_FOCUS_LOST);
    RunFor(window, kSecondsToSettle);
    const Cost title = Measure(window, kSecondsUnfocused);

    // The focus comes back first, so that the tap, the loading and the level's entrance run as
    // they do for a player who is watching.
    TellWindow(sdlWindow, SDL_WINDOWEVENT_FOCUS_GAINED);
    Click(window, "Accept");
    Scenes::Load("LevelScene");
    RunFor(window, 4);
    TellWindow(sdlWindow, SDL_WINDOWEVENT_FOCUS_LOST);
    RunFor(window, kSecondsToSettle);
    const Cost level = Measure(window, kSecondsUnfocused);

    // Minimising needs a window manager; to the game a hidden window is the same.
    TellWindow(sdlWindow, SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_HideWindow(sdlWindow);
    // The row below allows no frame at all, so one still drawn as the window hides must be over
    // before counting starts.
    RunFor(window, kSecondsToSettle);
    const Cost minimised = Measure(window, kSecondsMinimised);
    // No floor is taken off here: 0.015 cores count as 1.5% and hold, 0.02 do not.
    const double percent = minimised.cores * 100;

    return {UnfocusedRow("The title", title, floor),
            UnfocusedRow("A level", level, floor),
            {.what = "A level in a minimised window",
             .measured = fmt::format("{} frames drawn, {:.1f}% of a core", minimised.frames, percent),
             .target = fmt::format("none, under {}%", kMostMinimisedPercent),
             .holds = minimised.frames == 0 && percent < kMostMinimisedPercent}};
}

}  // namespace quintaro::bench
