/*
 * Measures a crowded island in one session: the pixels and time of its drawn frames, then saving
 * it, then erasing cells of its shore. The island's data and the player's progress are written
 * before the scene opens, and popups are closed and some frames drawn before anything is timed.
 * Each camera frame is drawn twice, once by the game and once as a bare replay of the same draw
 * calls, which gives the floor. Erasing comes last because it changes the island that the other
 * figures are about.
 */
#include "core/island/island_store.h"
#include "core/save/progress.h"
#include "engine/render/display.h"
#include "gauges.h"
#include "island/camera/move_controller.h"
#include "island/drawing/ground_layer.h"
#include "island/island_view.h"
#include "island/tools/tile_brushes.h"
#include "measures.h"
#include "scenarios.h"
#include "support/game.h"

namespace quintaro::bench {
namespace {

// One frame for each degree of the camera's round. The 99th percentile of 360 samples is index
// 355, so the four slowest frames do not count.
constexpr int kFrames = 360;
constexpr double kMostScreens = 5;
constexpr double kMostTimesReplay = 1.2;
/// A stroke of the eraser takes a cell a frame or more, so a cell's share of the frame must be small.
constexpr double kMostEraseMilliseconds = 4;
constexpr int kCellsErased = 8;
/// Each placed, moved, mirrored or deleted item saves the island, in the frame of the tap.
constexpr double kMostSaveMilliseconds = 8;
constexpr int kSaves = 8;

}  // namespace

Rows MeasureIslandFrames() {
    Game game({.width = kWidth, .height = kHeight});
    game.StartServices();
    VIdideData::Data() = FullIsland();
    PassTheIslandsFirstGuide();
    Prefs().SetInt("CompensateTips", 1);
    M_GameData::keys::LastLevel.Set(50);
    game.Open("MapSence");
    game.Step();
    HomeViews::Instance->ShowIsland(false);
    // The player closes what the arrival opens over the island first.
    constexpr int kMostPopups = 12;
    // Ends at the first wait that brings no close button. The limit keeps a popup that comes back
    // again and again from holding the benchmark for ever.
    for (int popup = 0; popup < kMostPopups; ++popup) {
        game.Wait(2);
        if (!game.FindButton("Button_Close")) break;
        game.Press("Button_Close");
    }
    // Untimed, so that what only the first drawn frames have to do stays out of the samples.
    for (int frame = 0; frame < 60; ++frame) RunDrawnFrame(game);

    std::vector<double> screens, frames, replays;
    const double screen = static_cast<double>(kWidth) * kHeight;
    MapMoveController& camera = *MapMoveController::instance;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Across the island and back, rising and sinking as it goes.
        const float t = static_cast<float>(frame) / kFrames * 2 * kPi;
        // Sideways the camera makes one full swing, in depth it goes out and back once, and its
        // height swings three times. At frame 90, a quarter of the round, x is 22, depth about 2.7
        // and the height offset its least.
        camera.SetMapPos({22 * std::sin(t), camera.yOffSet, -10 + 18 * std::sin(0.5f * t)});
        camera.MoveToYOffSet(camera.yOffSetArrange.x +
                                 (camera.yOffSetArrange.y - camera.yOffSetArrange.x) * (0.5f + 0.5f * std::sin(3 * t)),
                             0.5f);
        const Stopwatch whole;
        RunDrawnFrame(game);
        frames.push_back(whole.Elapsed());
        screens.push_back(game.display().PixelsDrawn() / screen);
        // Leaves out the game's step but waits for the drawing just as RunDrawnFrame does, so the
        // two times differ by the game's own work.
        const Stopwatch bare;
        game.display().ReplayLastFrame();
        AwaitDrawing(game.display().renderer());
        replays.push_back(bare.Elapsed());
    }
    // Each percentile is taken by itself, so the slow frame and the slow replay need not be the
    // same frame.
    const double heavy = Percentile(screens, 0.99), slow = Percentile(frames, 0.99), floor = Percentile(replays, 0.99);

    double slowestSave = 0;
    for (int save = 0; save < kSaves; ++save) {
        const Stopwatch saving;
        VIdideDao::Save();
        slowestSave = std::max(slowestSave, saving.Elapsed());
    }

    // Down the left shore, between the roads: the ground's corners, the sea and the clouds round each cell change.
    double slowestErase = 0;
    // FullIsland lays its roads on the rows where y % 5 is 2. Skipping those, the eight cells are
    // rows 20, 21, 23, 24, 25, 26, 28 and 29.
    for (int y = 20, erased = 0; erased < kCellsErased; ++y) {
        if (y % 5 == 2) continue;
        const Stopwatch erase;
        GroundBrush::Instance->SetNode({0, y}, "", 0);
        slowestErase = std::max(slowestErase, erase.Elapsed());
        ++erased;
    }
    return {
        {.what =
             "Pixels drawn in an island frame, 60x60, 300 items and 6 characters, panned and zoomed, 99th percentile",
         .measured = fmt::format("{:.2f} screens (median {:.2f})", heavy, Median(screens)),
         .floor = "1 screen",
         .target = fmt::format("at most {}", kMostScreens),
         .holds = heavy <= kMostScreens},
        {.what = "Drawn island frame against a bare replay of its draw calls, 99th percentile",
         .measured = fmt::format("{:.1f} ms, {:.2f} times (median {:.1f} ms)", slow, slow / floor, Median(frames)),
         .floor = fmt::format("{:.1f} ms", floor),
         .target = fmt::format("at most {} times", kMostTimesReplay),
         .holds = slow <= kMostTimesReplay * floor},
        {.what = fmt::format("Erasing a shore cell of that island, the slowest of {}", kCellsErased),
         .measured = fmt::format("{:.1f} ms", slowestErase),
         .target = fmt::format("under {} ms", kMostEraseMilliseconds),
         .holds = slowestErase < kMostEraseMilliseconds},
        {.what = fmt::format("Saving that island, as each edit of an item does, the slowest of {}", kSaves),
         .measured = fmt::format("{:.1f} ms", slowestSave),
         .target = fmt::format("under {} ms", kMostSaveMilliseconds),
         .holds = slowestSave < kMostSaveMilliseconds}};
}

}  // namespace quintaro::bench
