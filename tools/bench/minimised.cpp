/*
 * Measures what the game's window still costs while it is hidden: the frames it draws, which must
 * be none, and its share of a processor core.
 */
#include <SDL.h>

#include "app/game_window.h"
#include "engine/engine.h"
#include "gauges.h"
#include "measures.h"
#include "support/temporary_folder.h"

namespace quintaro::bench {
namespace {

void RunFor(GameWindow& window, double seconds) {
    // Counts real time, since the share of a core is worth something only against the wall clock.
    for (const Stopwatch watch; watch.Elapsed() < seconds * 1000;) window.RunFrame();
}

}  // namespace

Rows MeasureMinimised() {
    constexpr double kSecondsToSettle = 1;
    constexpr double kSecondsMeasured = 4;
    constexpr double kMostPercent = 2;

    const TemporaryFolder data;
    GameWindow window({.dataFolder = data.path(), .windowWidth = kWidth, .windowHeight = kHeight});
    Scenes::Load("LevelScene");
    RunFor(window, kSecondsToSettle);
    // Minimising needs a window manager; to the game a hidden window is the same.
    SDL_HideWindow(window.display().window());
    // Frames still drawn on the way to being hidden fall in here, before the counter is read.
    RunFor(window, kSecondsToSettle);

    const int64_t drawnBefore = window.display().framesDrawn();
    const Stopwatch watch;
    RunFor(window, kSecondsMeasured);
    // 40 ms of work in 4000 ms make 1%. Work on several threads adds up.
    const double percent = watch.Worked() / watch.Elapsed() * 100;
    const int64_t drawn = window.display().framesDrawn() - drawnBefore;
    return {{.what = "Minimised window",
             .measured = fmt::format("{} frames drawn, {:.1f}% of a core", drawn, percent),
             .target = fmt::format("none, under {}%", kMostPercent),
             .holds = drawn == 0 && percent < kMostPercent}};
}

}  // namespace quintaro::bench
