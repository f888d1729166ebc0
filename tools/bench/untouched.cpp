#include <SDL.h>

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
/// SDL's name for the thread that mixes for the first sound device it opens.
constexpr const char* kSoundThread = "SDLAudioP";

void RunFor(GameWindow& window, double seconds) {
    for (const Stopwatch watch; watch.Elapsed() < seconds * 1000;) window.RunFrame();
}

/// Taps the middle of the object of that name, through the window's own input, as a player's click does.
void Click(GameWindow& window, std::string_view name) {
    std::optional<Vec2> pixel;
    WalkScene(WalkFor::Pointer, [&](Object& object, const Placement& placement) {
        if (object.name == name) pixel = Screen::ViewToPixel(placement.flat()(object.rect().centre()));
    });
    if (!pixel) Fail("there is no {} to click in {}", name, Scenes::Current());
    Input::Post({Input::Event::Kind::Down, *pixel});
    window.RunFrame();
    Input::Post({Input::Event::Kind::Up, *pixel});
}

struct Untouched {
    double cores = 0;
    int64_t frames = 0;
    double screens = 0;
};

Untouched LeaveAlone(GameWindow& window) {
    const Display& display = window.display();
    const int64_t frames = display.framesDrawn();
    const double pixels = display.pixelsDrawnInAll();
    const Stopwatch watch;
    RunFor(window, kSecondsAlone);
    return {.cores = watch.Worked() / watch.Elapsed(),
            .frames = display.framesDrawn() - frames,
            .screens = (display.pixelsDrawnInAll() - pixels) / (kWidth * kHeight)};
}

Row UntouchedRow(std::string_view screen, const Untouched& measured, double floor) {
    return {.what = fmt::format("Untouched {} for {:.0f} s: processor time, frames and pixels drawn", screen,
                                kSecondsAlone),
            .measured = fmt::format("{:.2f} cores, {:.2f} above; {} frames, {:.0f} screens", measured.cores,
                                    measured.cores - floor, measured.frames, measured.screens),
            .floor = fmt::format("{:.3f} cores", floor),
            .target = fmt::format("at most {} of a core above", kMostCoresAboveFloor),
            .holds = measured.cores - floor <= kMostCoresAboveFloor};
}

}  // namespace

Rows MeasureUntouched() {
    // The bare window left alone as long, less its start.
    const double floor = (RunProgram(kBareWindowProgram, {fmt::format("{}", kSecondsAlone)}).processorMilliseconds -
                          RunProgram(kBareWindowProgram).processorMilliseconds) /
                         (kSecondsAlone * 1000);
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
    const double soundPercent =
        soundBefore && soundAfter ? (*soundAfter - *soundBefore) / soundWatch.Elapsed() * 100 : -1;

    PassTheIslandsFirstGuide();
    Scenes::Load("MapSence");
    RunFor(window, 4);
    const Untouched map = LeaveAlone(window);
    Scenes::Load("LevelScene");
    RunFor(window, 4);
    const Untouched level = LeaveAlone(window);

    return {UntouchedRow("title", title, floor),
            UntouchedRow("map", map, floor),
            UntouchedRow("level, after its entrance", level, floor),
            {.what = "The sound thread at the untouched title, with a device that never blocks",
             .measured = soundPercent < 0 ? "no sound device" : fmt::format("{:.1f}% of a core", soundPercent),
             .target = fmt::format("at most {}%", kMostSoundPercent),
             .holds = soundPercent >= 0 && soundPercent <= kMostSoundPercent}};
}

}  // namespace quintaro::bench
