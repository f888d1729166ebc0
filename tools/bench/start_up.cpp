/*
 * Times how long the game takes from its start to the title's first frame, as a multiple of what a
 * bare window needs on the same machine. The bench runs itself once for each start, and that child
 * process draws one frame, prints a word and exits.
 */
#include "app/game_window.h"
#include "engine/engine.h"
#include "gauges.h"
#include "measures.h"
#include "support/temporary_folder.h"

namespace quintaro::bench {

void ShowFirstFrameAndExit(const std::string& dataFolder) {
    GameWindow window({.dataFolder = dataFolder, .windowWidth = kWidth, .windowHeight = kHeight});
    window.RunFrame();
    AwaitDrawing(window.display().renderer());
    // The measure stops at this word; the end of the process is no part of the start.
    std::fputs("shown\n", stdout);
    // `_Exit` need not flush stdio, so without this the word could be lost in the buffer of a
    // pipe.
    std::fflush(stdout);
    std::_Exit(Errors::Count() > 0);
}

Rows MeasureStartUp() {
    constexpr int kStarts = 11;
    constexpr double kMostTimesFloor = 1.3;

    const TemporaryFolder data;
    std::vector<double> starts, floors;
    for (int i = 0; i < kStarts; ++i) {
        // The two programs take turns, so that a slow spell of the machine falls on both medians.
        starts.push_back(RunProgram("quintaro-bench", {kFirstFrameOption, data.path()}).firstWordMilliseconds);
        floors.push_back(RunProgram(kBareWindowProgram).firstWordMilliseconds);
    }
    const double start = Median(starts), floor = Median(floors);
    return {{.what = "Start to the title's first frame",
             .measured = fmt::format("{:.0f} ms, {:.2f} times", start, start / floor),
             .floor = fmt::format("{:.0f} ms", floor),
             .target = fmt::format("at most {} times", kMostTimesFloor),
             .holds = start <= kMostTimesFloor * floor}};
}

}  // namespace quintaro::bench
