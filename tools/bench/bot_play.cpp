/*
 * Times bot games on a sample of levels, played one after another without drawing, and reports how
 * far the game's clock outran the processor.
 */
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/game.h"

namespace quintaro::bench {

Rows MeasureBotPlay() {
    constexpr int kGames = 60;
    constexpr double kLeastSpeed = 300;

    Game game;
    BoardDriver driver(game);
    const Stopwatch watch;
    for (const int number : SampleOfLevels(kGames)) PlayLevel(driver, number, number);
    // If Time::Real() gives 120 and 300 ms were worked, the speed is 400 times.
    const double worked = watch.Worked(), speed = Time::Real() * 1000 / worked;
    return {{.what = "Bot play without drawing, one core",
             .measured = fmt::format("{:.0f} times real time, {:.0f} ms a game", speed, worked / kGames),
             .target = fmt::format("at least {} times", kLeastSpeed),
             .holds = speed >= kLeastSpeed}};
}

}  // namespace quintaro::bench
