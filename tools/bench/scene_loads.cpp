#include "app/options.h"
#include "core/save/progress.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/game.h"

namespace quintaro::bench {
namespace {

constexpr int kFramesOfALoad = 4 * Time::kFramesPerSecond;
constexpr double kMostMilliseconds = 100;
constexpr int kLevelsLoaded = 4;

}  // namespace

Rows MeasureSceneLoads() {
    Game game({.width = kWidth, .height = kHeight});
    game.Start();
    // The first frame of all belongs to the start-up.
    RunDrawnFrame(game);

    double longest = 0;
    std::string longestScene;
    const auto watchFrames = [&](const std::string& scene) {
        for (int frame = 0; frame < kFramesOfALoad; ++frame) {
            const Stopwatch watch;
            RunDrawnFrame(game);
            const double milliseconds = watch.Elapsed();
            if (milliseconds > longest) std::tie(longest, longestScene) = std::pair(milliseconds, scene);
        }
        if (Scenes::Current() != scene) Fail("{} did not open", scene);
    };
    const auto load = [&](const std::string& scene) {
        Scenes::Load(scene);
        watchFrames(scene);
    };

    watchFrames(kFirstScene);
    for (const int number : SampleOfLevels(kLevelsLoaded)) {
        M_GameData::setLastLevel(number);
        M_GameData::setMapLevel(number);
        load("MapSence");
        load("LevelScene");
    }
    load(kFirstScene);
    return {{.what = "Longest frame while a scene loads",
             .measured = fmt::format("{:.0f} ms ({})", longest, longestScene),
             .target = fmt::format("under {} ms", kMostMilliseconds),
             .holds = longest < kMostMilliseconds}};
}

}  // namespace quintaro::bench
