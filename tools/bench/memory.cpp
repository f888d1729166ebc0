/*
 * Compares the peak memory of this process, after it has drawn and played three sample levels,
 * with the peak of a separate bare window program. The peak is a high-water mark that never falls,
 * so it covers all three levels and whatever this process did before.
 */
#include "core/save/progress.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/bot.h"
#include "support/game.h"

namespace quintaro::bench {
namespace {

// Seconds of game time: the number of frames is fixed, however long they take to draw.
void RunDrawnSeconds(Game& game, int seconds) {
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) RunDrawnFrame(game);
}

/// By way of the title and the map, as a player comes, so that their pictures count too.
void PlayDrawnLevel(Game& game, int number) {
    M_GameData::setLastLevel(number);
    game.Start();
    RunDrawnSeconds(game, 2);
    game.Open("MapSence");
    RunDrawnSeconds(game, 2);
    BoardDriver driver(game);
    driver.OpenLevel(number, number);
    // The bot alone would play undrawn; a frame before each action brings the level's pictures
    // into memory.
    Bot(driver, {.beforeAction = [&] { RunDrawnFrame(game); }}).PlayLevel();
    RunDrawnSeconds(game, 2);
}

}  // namespace

Rows MeasurePeakMemory() {
    constexpr double kMostAboveFloor = 100;
    const double floor = RunProgram(kBareWindowProgram).peakMegabytes;
    Game game({.width = kWidth, .height = kHeight});
    for (const int number : SampleOfLevels(3)) PlayDrawnLevel(game, number);
    const double peak = PeakMegabytes();
    return {{.what = "Peak memory in a level",
             .measured = fmt::format("{:.0f} MB, {:.0f} above", peak, peak - floor),
             .floor = fmt::format("{:.0f} MB", floor),
             .target = fmt::format("at most {} MB above", kMostAboveFloor),
             .holds = peak - floor <= kMostAboveFloor}};
}

}  // namespace quintaro::bench
