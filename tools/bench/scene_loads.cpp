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

struct Loads {
    double longest = 0;
    std::string scene;
    bool sounding = false;
};

/// The longest frame, and its scene, of the title, four maps and four levels opened in turn with a fresh save, their
/// sounds and tunes played as the window plays them.
Loads LongestFrameOfLoads() {
    Game game({.width = kWidth, .height = kHeight});
    game.Start();
    // The first frame of all belongs to the start-up, and the window opens the sound device after it.
    RunDrawnFrame(game);
    SoundToADeviceThatNeverBlocks();
    const bool sounding = Audio::OpenDevice();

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
    return {longest, longestScene, sounding};
}

}  // namespace

Rows MeasureSceneLoads() {
    const Loads loads = LongestFrameOfLoads();
    const double fullIsland = LongestFrameOfAFullIslandsMap();
    return {{.what = "Longest frame while a scene loads, with sound at a device that never blocks",
             .measured = fmt::format("{:.0f} ms ({}){}", loads.longest, loads.scene,
                                     loads.sounding ? "" : "; silent: there is no such device"),
             .target = fmt::format("under {} ms", kMostMilliseconds),
             .holds = loads.longest < kMostMilliseconds && loads.sounding},
            {.what = "Longest frame of the map's opening with a full island saved (60x60, 300 items)",
             .measured = fmt::format("{:.0f} ms", fullIsland),
             .target = fmt::format("under {} ms", kMostMilliseconds),
             .holds = fullIsland < kMostMilliseconds}};
}

}  // namespace quintaro::bench
