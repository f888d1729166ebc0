#pragma once

#include <string>
#include <vector>

namespace quintaro::bench {

/// The window of every measure, in pixels.
inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

/// A line of the benchmark's table.
struct Row {
    std::string what;
    std::string measured;
    /// The least that the job could cost on this machine, where there is such a thing.
    std::string floor;
    std::string target;
    bool holds = false;
};

using Rows = std::vector<Row>;

Rows MeasureBotPlay();
Rows MeasureDrawnFrames();
Rows MeasureStartUp();
Rows MeasureSceneLoads();
Rows MeasurePeakMemory();
Rows MeasureGrowth();
Rows MeasureUnwatched();
Rows MeasureUntouched();
Rows MeasureIslandFrames();
Rows MeasurePathSearch();

/// What `MeasureStartUp` times in a new process: it opens the game's window, shows the first frame and exits.
[[noreturn]] void ShowFirstFrameAndExit(const std::string& dataFolder);
inline constexpr const char* kFirstFrameOption = "--first-frame";

}  // namespace quintaro::bench
