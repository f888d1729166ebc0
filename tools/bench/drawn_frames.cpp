/*
 * Measures what drawn frames cost and turns the figures into rows with targets. MeasureDrawnFrames
 * plays the heaviest cascade several times and times each frame next to a bare replay of the same
 * frame, which serves as its floor. Frame times are judged against that floor, while draw calls
 * and covered pixels have fixed limits. ScreensOfLevels adds the pixel figures of ordinary games,
 * for which nothing is drawn.
 */
#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/game.h"

namespace quintaro::bench {
namespace {

constexpr int kCascades = 3;
constexpr double kMostTimesFloor = 1.2;
constexpr int kMostDrawCalls = 40;
constexpr double kMostScreens = 5;
constexpr int kLevelsWatched = 12;

/// The pixels that a frame's quads cover, overlaps counted as often as they are drawn, in screens: a figure that no
/// machine's load changes.
double ScreensDrawn(const DrawList& list) {
    const Vec2 view = Screen::ViewSize();
    return list.AreaDrawn() / (static_cast<double>(view.x) * view.y);
}

/// The milliseconds of many frames.
struct Samples {
    void Add(const Stopwatch& watch) {
        elapsed.push_back(watch.Elapsed());
        worked.push_back(watch.Worked());
    }

    std::vector<double> elapsed;
    std::vector<double> worked;
};

// Compares the 99th percentiles of the two series, not frame with frame: a floor of 5 ms allows 6
// ms. The median is shown but not judged.
Row FrameRow(std::string_view clock, const std::vector<double>& frames, const std::vector<double>& floors) {
    const double slow = Percentile(frames, 0.99), floor = Percentile(floors, 0.99);
    return {.what = fmt::format("Drawn frame in the heaviest cascade, 99th percentile, {}", clock),
            .measured = fmt::format("{:.1f} ms, {:.2f} times (median {:.1f} ms)", slow, slow / floor, Median(frames)),
            .floor = fmt::format("{:.1f} ms", floor),
            .target = fmt::format("at most {} times", kMostTimesFloor),
            .holds = slow <= kMostTimesFloor * floor};
}

// Needs at least one sample, because the largest is read without a check. The caller decides
// whether the row holds.
Row ScreensRow(std::string_view where, const std::vector<double>& screens, std::string target, bool holds) {
    return {.what = fmt::format("Pixels drawn in a frame {}, in screens", where),
            .measured = fmt::format("{:.1f} at the 99th percentile, {:.1f} at worst", Percentile(screens, 0.99),
                                    *std::ranges::max_element(screens)),
            .target = std::move(target),
            .holds = holds};
}

/// Every frame of the bot's games on levels from all over the map, undrawn: the draw list alone tells the pixels.
std::vector<double> ScreensOfLevels() {
    Game game({.width = kWidth, .height = kHeight});
    BoardDriver driver(game);
    std::vector<double> screens;
    DrawList list;
    // The callback builds the list anew for each frame that the game reports, and notes its area.
    game.WatchFrames([&] {
        list.Build(Screen::PixelsPerUnit());
        screens.push_back(ScreensDrawn(list));
    });
    for (const int number : SampleOfLevels(kLevelsWatched)) PlayLevel(driver, number, number);
    return screens;
}

}  // namespace

Rows MeasureDrawnFrames() {
    Samples frames, floors;
    std::vector<double> screens;
    int drawCalls = 0;
    for (int cascade = 0; cascade < kCascades; ++cascade) {
        // The two take turns, so that whatever else the machine does weighs on both alike.
        PlayHeaviestCascade([&](Game& game) {
            Display& display = game.display();
            // This watch is read before the floor's starts, so neither time contains the other.
            const Stopwatch frame;
            RunDrawnFrame(game);
            frames.Add(frame);
            // Read before the replay, so that the figure belongs to the game's own frame.
            drawCalls = std::max(drawCalls, display.drawCalls());
            screens.push_back(display.PixelsDrawn() / (kWidth * kHeight));

            const Stopwatch floor;
            display.ReplayLastFrame();
            // The wait counts towards the floor, which thus includes the drawing itself and not
            // just the handing over of commands.
            AwaitDrawing(display.renderer());
            floors.Add(floor);
        });
    }
    return {
        FrameRow("by the clock", frames.elapsed, floors.elapsed),
        FrameRow("processor time", frames.worked, floors.worked),
        ScreensRow("of the heaviest cascade", screens, fmt::format("at most {} at the 99th percentile", kMostScreens),
                   Percentile(screens, 0.99) <= kMostScreens),
        ScreensRow(fmt::format("of the bot's games on {} levels", kLevelsWatched), ScreensOfLevels(), "", true),
        {.what = "Draw calls for a level's frame",
         .measured = fmt::format("{} at most", drawCalls),
         .floor = "1",
         .target = fmt::format("at most {}", kMostDrawCalls),
         .holds = drawCalls <= kMostDrawCalls}};
}

}  // namespace quintaro::bench
