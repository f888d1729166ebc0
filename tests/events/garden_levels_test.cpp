// What the candy tree and the flower bed gather from the levels a player plays.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/save/calendar.h"
#include "core/save/daily_rewards.h"
#include "core/tasks/task_manager.h"
#include "map/map_test.h"
#include "support/board_driver.h"
#include "support/bot.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kFurthest = 150;

// One garden event as the tests below need it, so that the same checks run for the tree and for
// the bed.
struct Garden {
    const char* name;
    std::function<void()> start;
    // The level's running count of this garden's marked pieces, and that of the other garden,
    // which must stay at zero while only this one runs.
    LF_TaskDataType counter, otherCounter;
    // Reads and writes the saved amount, which the level's own count joins only when the level is
    // won.
    std::function<int()> held;
    std::function<void(int)> hold;
    /// The map button that opens its popup, and how the popup shows what is held.
    const char* opener;
    std::function<std::string(int)> shown;
};

// The two popups show their amounts differently: the tree gives all its drops over the need, while
// the bed gives only what is left after whole feeds, so that 75 units read as 15/60.
const Garden kGardens[] = {
    {"the candy tree", [] { ResetWateringActivity(); }, LF_TaskDataType::Collect_Watering,
     LF_TaskDataType::Collect_Fertilizer, [] { return GetWateringDropCount(); },
     [](int drops) { SetWateringDropCount(drops); }, "WateringTree",
     [](int drops) { return fmt::format("{}/{}", drops, m_NeedWateringDropOnce); }},
    {"the flower bed", [] { ResetFertilizerActivity(); }, LF_TaskDataType::Collect_Fertilizer,
     LF_TaskDataType::Collect_Watering, [] { return GetFertilizerCount(); },
     [](int units) { SetFertilizerCount(units); }, "Fertilizer",
     [](int units) { return fmt::format("{}/{}", units % m_NeedFertilizerOnce, m_NeedFertilizerOnce); }},
};

// Marks the day's bonus, draw and VIP offer as done, so that they do not come up on the map before
// the garden's button is pressed.
void BeginTheDay() {
    SetDailyBonusClaimed();
    SetRefreshActivityDay(M_Functions::GetTodaysDate());
    SetShowVipTimeInDay(M_Functions::GetTodaysDate());
}

TEST(GardenLevels, AWonLevelAddsTheMarkedPiecesItClearedAndThePopupOfItsButtonShowsThem) {
    // One of the first ten levels, which every game wins; later ones are tuned to be lost now and then.
    constexpr int kLevel = 8;
    // The level and the bot share one seed, so that each garden is tried on the same repeatable
    // game.
    constexpr uint64_t kSeed = 5;
    for (const Garden& garden : kGardens) {
        SCOPED_TRACE(garden.name);
        Game game;
        game.StartServices();
        keys::LastLevel.Set(kFurthest);
        BeginTheDay();
        garden.start();
        BoardDriver driver(game);
        driver.OpenLevel(kLevel, kSeed);
        // The level's own count, read before the won level hands it on and empties it.
        int collected = 0, otherCollected = 0;
        const LF_TaskManager& tasks = LF_TaskManager::GetInstance();
        game.WatchFrames([&] {
            // The maximum outlives the emptying of the counter: readings of 0, 2, 5 and 0 leave 5.
            collected = std::max(collected, tasks.TaskData_Buffer(garden.counter));
            otherCollected = std::max(otherCollected, tasks.TaskData_Buffer(garden.otherCounter));
        });
        const BotGame played = Bot(driver, {.seed = kSeed}).PlayLevel();
        ASSERT_EQ(played.result, LevelResult::Won);
        game.Wait(3);
        // Watching stops before the map is opened, so that `collected` keeps the level's figure
        // alone.
        game.WatchFrames({});
        EXPECT_GT(collected, 0) << "about one new piece in twenty carries the mark";
        EXPECT_EQ(otherCollected, 0) << "a piece counts for one garden only";
        // The garden starts afresh in this game, so what it holds afterwards is exactly what this
        // level gathered.
        EXPECT_EQ(garden.held(), collected);

        MapTest::ArriveIn(game, kFurthest);
        game.PressWhenReady(garden.opener);
        game.Wait(2);
        EXPECT_TRUE(game.Shows(garden.shown(collected)));
    }
}

TEST(GardenLevels, ALostLevelAddsNothingOfWhatItCleared) {
    for (const Garden& garden : kGardens) {
        SCOPED_TRACE(garden.name);
        // One move cannot reach the goal of 30 red pieces, so the level is lost although its match
        // clears marked pieces. The 40 units held beforehand show that a loss neither adds to the
        // amount nor takes from it.
        LastMove play(
            [&garden] {
                keys::LastLevel.Set(kFurthest);
                garden.start();
                garden.hold(40);
            },
            Level().Goal(Red, 30).Moves(1).Pieces({". . R", "R R ."}));
        play.Piece({0, 0})->SetSymbol();
        play.Piece({2, 1})->SetSymbol();
        // With the revives used up, running out of moves ends the level instead of leading to
        // another revive.
        play.level().ending.ReviveTime = M_Functions::MaxReviveTime;
        int collected = 0;
        play.game().WatchFrames(
            [&] { collected = std::max(collected, LF_TaskManager::GetInstance().TaskData_Buffer(garden.counter)); });
        // The swap brings the upper red piece down beside the two in the bottom row. The match of
        // three holds both marked pieces, so the level counts at least 2, yet the garden must
        // still hold 40 and not 42.
        play.Swap({2, 1}, {2, 0});
        play.Wait(3);
        play.game().WatchFrames({});
        ASSERT_EQ(play.Result(), LevelResult::Lost);
        EXPECT_GE(collected, 2) << "the level counted its marked pieces";
        EXPECT_EQ(garden.held(), 40);
    }
}

/// The mark on a piece looks like the garden that it counts for; with both running, the tree has it.
TEST(GardenLevels, AMarkedPieceWearsTheLookOfTheGardenThatItCountsFor) {
    struct Case {
        const char* running;
        bool tree, bed;
        const char* picture;
        LF_TaskDataType counter;
    };
    // The third case decides the priority: with both events running, the mark must show the tree's
    // picture and count as watering.
    for (const Case& c : {Case{"the tree", true, false, "board/marks/watering", LF_TaskDataType::Collect_Watering},
                          Case{"the bed", false, true, "board/marks/fertiliser", LF_TaskDataType::Collect_Fertilizer},
                          Case{"both", true, true, "board/marks/watering", LF_TaskDataType::Collect_Watering}}) {
        SCOPED_TRACE(c.running);
        LastMove play([&c] {
            keys::LastLevel.Set(kFurthest);
            if (c.tree) ResetWateringActivity();
            if (c.bed) ResetFertilizerActivity();
        });
        play.Piece({0, 0})->SetSymbol();
        // Gives the mark a moment to be drawn before its sprite is looked for.
        play.Wait(0.2f);
        Ref<Sprite> mark;
        for (const Ref<Sprite> sprite : play.Piece({0, 0})->object()->GetAllInChildren<Sprite>()) {
            // The mark is found by the start of its object's name, as a piece may carry other
            // sprites too.
            if (sprite->object()->name.starts_with("Symbol")) mark = sprite;
        }
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->picture, Picture(c.picture));
        EXPECT_EQ(play.game().Unseen(mark->object()), std::nullopt);

        int counted = 0;
        play.game().WatchFrames(
            [&] { counted = std::max(counted, LF_TaskManager::GetInstance().TaskData_Buffer(c.counter)); });
        play.Win();
        play.Wait(2);
        play.game().WatchFrames({});
        // At least one, not exactly one, because other pieces cleared on the way to the win may
        // carry marks as well.
        EXPECT_GE(counted, 1) << "clearing the marked piece counts for its garden";
    }
}

}  // namespace
}  // namespace quintaro
