/*
 * Holds the situations that the benchmarks share: levels played by the bot, an even sample of
 * level numbers, a board set for a long cascade and a crowded island. Frames run in two ways:
 * RunDrawnFrame steps a Game and waits until it is drawn, while RunFor and Click drive the loop of
 * a whole GameWindow.
 */
#include "scenarios.h"

#include "app/game_window.h"
#include "core/effects/pool_master.h"
#include "core/island/map_config.h"
#include "engine/render/display.h"
#include "gauges.h"
#include "measures.h"
#include "support/bot.h"
#include "support/play.h"

namespace quintaro::bench {
namespace {

/// A player looks at a new board for a moment before the first swap; by then the level's entrance has ended.
constexpr float kSecondsBeforeSwap = 2;
// Just after the drag the state may still be playing, and without a least number the loop could
// end before the cascade has begun.
constexpr int kLeastCascadeFrames = 60;
constexpr int kIslandSide = 60;
constexpr int kIslandItems = 300;

// Goals of 999 are out of reach for one swap, so the cascade does not win the level. Every cell
// has a frozen floor and row 0 has locks as well.
Level CascadeLevel() {
    using enum M_SquareState;
    Level level;
    level.WithChance().Colours({Red, Green, Blue, Yellow}).Goal(Red, 999).Goal(Green, 999).Goal(Blue, 999);
    level.Pieces({"R- G  B| Y  R+ G  B~ Y  R|", "B  Y+ R  G- B  Y| R  G~ B", "R~ G  B+ Y  R- G  B| Y  R+",
                  "B  Y| R  G+ B  Y- R  G| B", "R+ G  B- Y  *  *  B+ Y  R-", "B  Y~ R  G| B  Y+ R  G- B",
                  "R| G  B~ Y  R| G  B- Y  R~", "B  Y- R  G~ B  Y~ R  G+ B", "R  G  B  Y  R  G  B  Y  R"});
    for (const Cell cell : kCellsByRow) {
        level.Floor(cell, Frozen2);
        if (cell.y == 0) level.Cover(cell, Lock1);
    }
    return level;
}

}  // namespace

void SoundToADeviceThatNeverBlocks() {
    // Overwrites, unlike the defaults in main, so it replaces the dummy driver. It has to run
    // before the sound is opened, as SDL reads these variables then.
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "null", true);
}

void PlayLevel(BoardDriver& driver, int number, uint64_t seed) {
    driver.OpenLevel(number, seed);
    Bot(driver).PlayLevel();
}

std::vector<int> SampleOfLevels(int count) {
    std::vector<int> all, numbers;
    for (const std::string& file : Resources::List("LevelRes/Maps", ".txt", Resources::Depth::FolderOnly)) {
        if (const auto number = ParseInt(std::filesystem::path(file).stem().string())) all.push_back(*number);
    }
    // Sorts as numbers, so that 10 comes after 9 and the sample runs evenly through the levels.
    std::ranges::sort(all);
    // Three of 100 levels are indices 0, 33 and 66. A count above the number of levels repeats
    // some; with no levels, at() throws.
    for (int i = 0; i < count; ++i) numbers.push_back(all.at(i * all.size() / count));
    return numbers;
}

void PlayHeaviestCascade(const std::function<void(Game&)>& runFrame) {
    Play play(CascadeLevel(), {.width = kWidth, .height = kHeight});
    // The title makes the common effects in advance for every level a player opens after it.
    PoolMaster::PreloadCommonEffects();
    // Goes past the caller's runFrame, so that what the caller measures begins with the swap.
    for (int frame = 0; frame < kSecondsBeforeSwap * Time::kFramesPerSecond; ++frame) RunDrawnFrame(play.game());
    play.driver().DragCell({4, 4}, {5, 4});
    for (int frame = 0; frame < kLeastCascadeFrames || play.State() != M_GameState::playing; ++frame) {
        if (frame > BoardDriver::kStallSeconds * Time::kFramesPerSecond) Fail("stall: {}", DescribeBoard());
        runFrame(play.game());
    }
}

BHArchiveEntity FullIsland() {
    const MapConfig& config = MapConfig::instance();
    BHArchiveEntity island;
    island.lv = 2000;
    for (int x = 0; x < kIslandSide; ++x) {
        for (int y = 0; y < kIslandSide; ++y) {
            // Patches of 12 by 12 cells take three tiles in turn: cell (13, 25) has 1 + 2 = 3 and
            // so tile 0. The config must have at least three ground tiles.
            island.map.ground.SetNode({x, y}, config.groundTiles[(x / 12 + y / 12) % 3].name, 7 * x + 13 * y);
            if (y % 5 == 2 && x > 0 && x < kIslandSide - 1)
                island.map.road.SetNode({x, y}, config.roadTiles[0].name, x);
        }
    }
    RandomSource chance(3);
    int placed = 0;
    // The limit of 6000 tries ends the search on a grid too full for more; the island then has
    // fewer items.
    for (int tries = 0; placed < kIslandItems && tries < 20 * kIslandItems; ++tries) {
        const bool plant = tries % 3 == 0;
        const auto& list = plant ? config.grasses : config.buildings;
        const MapItemInfo& item = list[chance.Range(0, static_cast<int>(list.size()))];
        // The upper end is left out, so the highest origin is 55, and an item four cells wide ends
        // at 58, inside the edge.
        const Cell at{chance.Range(1, kIslandSide - 4), chance.Range(1, kIslandSide - 4)};
        // Plants and buildings are checked each against their own layer, so a plant may share a
        // cell with a building.
        GridData& layer = plant ? island.map.grass : island.map.building;
        bool free = true;
        for (int i = 0; i < item.size.x && free; ++i) {
            for (int j = 0; j < item.size.y && free; ++j) free = layer.Get(at + Cell{i, j}).IsNull();
        }
        if (!free) continue;
        layer.SetNode(at, item.name, item.size, chance.Range(0, 2) == 0);
        ++placed;
    }
    for (const MapItemInfo& role : config.roles) island.roleBag.AddRole({role.name, false, true});
    return island;
}

void RunDrawnFrame(Game& game) {
    game.Step();
    game.display().Draw();
    AwaitDrawing(game.display().renderer());
}

void RunFor(GameWindow& window, double seconds) {
    for (const Stopwatch watch; watch.Elapsed() < seconds * 1000;) window.RunFrame();
}

void Click(GameWindow& window, std::string_view name) {
    std::optional<Vec2> pixel;
    WalkScene(WalkFor::Pointer, [&](Object& object, const Placement& placement) {
        // A later object of the same name replaces an earlier one, so the last one walked is
        // clicked.
        if (object.name == name) pixel = Screen::ViewToPixel(placement.flat()(object.rect().centre()));
    });
    if (!pixel) Fail("there is no {} to click in {}", name, Scenes::Current());
    Input::Post({Input::Event::Kind::Down, *pixel});
    window.RunFrame();
    // Only posted: the release waits for the next frame that the caller runs.
    Input::Post({Input::Event::Kind::Up, *pixel});
}

double BareWindowCores(double seconds) {
    // The run without an argument is subtracted to take out start and end. If 3 seconds cost 150
    // ms and the plain run 90, the rest is 60 / 3000 = 0.02 cores. The seconds must be above zero.
    return (RunProgram(kBareWindowProgram, {fmt::format("{}", seconds)}).processorMilliseconds -
            RunProgram(kBareWindowProgram).processorMilliseconds) /
           (seconds * 1000);
}

}  // namespace quintaro::bench
