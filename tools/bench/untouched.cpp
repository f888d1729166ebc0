/*
 * Measures what the game costs when nobody touches it, on the title, the map and a level in turn.
 * One window serves for all three: each screen is opened, given time to come to rest, and then
 * left alone while counters are read before and after. The processor time is judged against a bare
 * window's, and the sound thread's share is taken over the same stretch as the title's.
 */
#include <SDL.h>
#include <sys/resource.h>

#include "app/game_window.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/game.h"
#include "support/temporary_folder.h"

namespace quintaro::bench {
namespace {

constexpr double kSecondsAlone = 20;
constexpr double kMostCoresAboveFloor = 0.2;
constexpr double kMostSoundPercent = 5;
/// Pages first touched: a heap that gives its room back and takes it again costs one for each page.
constexpr double kMostFaultsASecond = 1000;
/// SDL's name for the thread that mixes for the first sound device it opens.
constexpr const char* kSoundThread = "SDLAudioP";

struct Untouched {
    double cores = 0;
    int64_t frames = 0;
    double screens = 0;
    double faultsASecond = 0;
};

/// Pages that the process has touched for the first time since it was given them, or since it had them back.
double MinorFaults() {
    // The system counts from the start of the process, so one reading says little: callers take
    // the difference of two.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

Untouched LeaveAlone(GameWindow& window) {
    const Display& display = window.display();
    const int64_t frames = display.framesDrawn();
    const double pixels = display.pixelsDrawnInAll();
    const double faults = MinorFaults();
    const Stopwatch watch;
    RunFor(window, kSecondsAlone);
    // Processor time over clock time: 5 seconds worked in 20 on the clock are 0.25 cores, and
    // several busy threads can bring it above 1.
    return {.cores = watch.Worked() / watch.Elapsed(),
            .frames = display.framesDrawn() - frames,
            .screens = (display.pixelsDrawnInAll() - pixels) / (kWidth * kHeight),
            .faultsASecond = (MinorFaults() - faults) / kSecondsAlone};
}

// Only the processor time decides whether the row holds; frames, screens and faults are there to
// explain it. With a floor of 0.05 cores, a screen at 0.15 is 0.1 above and holds, as does one
// that comes out below the floor.
Row UntouchedRow(std::string_view screen, const Untouched& measured, double floor) {
    return {.what = fmt::format("Untouched {} for {:.0f} s: processor time, frames and pixels drawn", screen,
                                kSecondsAlone),
            .measured = fmt::format(
                "{:.2f} cores, {:.2f} above; {} frames, {:.0f} screens; {:.0f} page faults a second", measured.cores,
                measured.cores - floor, measured.frames, measured.screens, measured.faultsASecond),
            .floor = fmt::format("{:.3f} cores", floor),
            .target = fmt::format("at most {} of a core above", kMostCoresAboveFloor),
            .holds = measured.cores - floor <= kMostCoresAboveFloor};
}

}  // namespace

Rows MeasureUntouched() {
    // Taken before the game's own window exists, so that the two do not compete for the processor.
    const double floor = BareWindowCores(kSecondsAlone);
    // The choice of device must come before the window opens its sound.
    SoundToADeviceThatNeverBlocks();
    const TemporaryFolder data;
    GameWindow window({.dataFolder = data.path(), .windowWidth = kWidth, .windowHeight = kHeight});
    RunFor(window, 3);
    Click(window, "Accept");
    RunFor(window, 2);
    const std::optional<double> soundBefore = ThreadMilliseconds(kSoundThread);
    const Stopwatch soundWatch;
    const Untouched title = LeaveAlone(window);
    const std::optional<double> soundAfter = ThreadMilliseconds(kSoundThread);
    // Both readings are in milliseconds: 600 of them over 20,000 on the clock are 3%. If either
    // reading is missing the value is -1, which no real share can be, and the row below reports no
    // device and does not hold.
    const double soundPercent =
        soundBefore && soundAfter ? (*soundAfter - *soundBefore) / soundWatch.Elapsed() * 100 : -1;

    PassTheIslandsFirstGuide();
    Scenes::Load("MapSence");
    // The seconds before each measure let the scene open and its entrance end, so that their cost
    // stays out of the figures.
    RunFor(window, 4);
    const Untouched map = LeaveAlone(window);
    Scenes::Load("LevelScene");
    RunFor(window, 4);
    const Untouched level = LeaveAlone(window);

    return {UntouchedRow("title", title, floor),
            UntouchedRow("map", map, floor),
            UntouchedRow("level, after its entrance", level, floor),
            {.what = "Minor page faults a second at the untouched map",
             .measured = fmt::format("{:.0f}", map.faultsASecond),
             .target = fmt::format("at most {:.0f}", kMostFaultsASecond),
             .holds = map.faultsASecond <= kMostFaultsASecond},
            {.what = "The sound thread at the untouched title, with a device that never blocks",
             .measured = soundPercent < 0 ? "no sound device" : fmt::format("{:.1f}% of a core", soundPercent),
             .target = fmt::format("at most {}%", kMostSoundPercent),
             .holds = soundPercent >= 0 && soundPercent <= kMostSoundPercent}};
}

}  // namespace quintaro::bench
