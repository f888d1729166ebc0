#include "app/options.h"
#include "core/island/island_store.h"
#include "core/save/progress.h"
#include "engine/io/prefs.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/game.h"

namespace quintaro::bench {
namespace {

constexpr int kFramesOfALoad = 4 * Time::kFramesPerSecond;
constexpr double kMostMilliseconds = 100;
constexpr int kLevelsLoaded = 4;

/// The longest of a load's drawn frames, by the end of which `scene` must have opened.
double LongestFrameOpening(Game& game, const std::string& scene) {
    double longest = 0;
    for (int frame = 0; frame < kFramesOfALoad; ++frame) {
        const Stopwatch watch;
        RunDrawnFrame(game);
        longest = std::max(longest, watch.Elapsed());
    }
    if (Scenes::Current() != scene) Fail("{} did not open", scene);
    return longest;
}

/// The longest frame of a returning player's first arrival at the map, with the island built out in the save: the
/// home scene reads the island as it opens.
double LongestFrameOfAFullIslandsMap() {
    Game game({.width = kWidth, .height = kHeight});
    game.StartServices();
    Prefs().SetString(VIdideDao::DATA_KEY, FullIsland().ToJson());
    PassTheIslandsFirstGuide();
    M_GameData::setLastLevel(50);
    game.Start();
    RunDrawnFrame(game);
    Scenes::Load("MapSence");
    return LongestFrameOpening(game, "MapSence");
}

/// The longest frame, and its scene, of the title, four maps and four levels opened in turn with a fresh save.
std::pair<double, std::string> LongestFrameOfLoads() {
    Game game({.width = kWidth, .height = kHeight});
    game.Start();
    // The first frame of all belongs to the start-up.
    RunDrawnFrame(game);

    double longest = 0;
    std::string longestScene;
    const auto watchFrames = [&](const std::string& scene) {
        const double milliseconds = LongestFrameOpening(game, scene);
        if (milliseconds > longest) std::tie(longest, longestScene) = std::pair(milliseconds, scene);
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
    return {longest, longestScene};
}

}  // namespace

Rows MeasureSceneLoads() {
    const auto [longest, longestScene] = LongestFrameOfLoads();
    const double fullIsland = LongestFrameOfAFullIslandsMap();
    return {{.what = "Longest frame while a scene loads",
             .measured = fmt::format("{:.0f} ms ({})", longest, longestScene),
             .target = fmt::format("under {} ms", kMostMilliseconds),
             .holds = longest < kMostMilliseconds},
            {.what = "Longest frame of the map's opening with a full island saved (60x60, 300 items)",
             .measured = fmt::format("{:.0f} ms", fullIsland),
             .target = fmt::format("under {} ms", kMostMilliseconds),
             .holds = fullIsland < kMostMilliseconds}};
}

}  // namespace quintaro::bench
