// The whole game, played the way a person would.
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "support/bot.h"
#include "support/game.h"
#include "support/player.h"
#include "support/setting.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// Starts at the title with that level as the furthest.
void StartAt(Game& game, int level) {
    keys::LastLevel.Set(level);
    // A save that begins past the first level has been shown the island, as a returning player's has.
    if (level > 1) PassTheIslandsFirstGuide();
    game.Start();
}

TEST(Journey, FromAnEmptySaveAcrossTheFirstChaptersEndAndARestart) {
    constexpr int kGoal = 32;
    constexpr int kMostGames = 120;
    Game game;
    game.Start();
    BoardDriver driver(game);
    for (int games = 0; getLastLevel() < kGoal; ++games) {
        ASSERT_LT(games, kMostGames) << "still at level " << getLastLevel();
        FindWayIntoLevel(driver);
        ASSERT_EQ(getMapLevel(), getLastLevel());
        Bot(driver, {.seed = static_cast<uint64_t>(games)}).PlayLevel();
        game.Wait(1);
    }
    game.PressWhenReady("Egg1");
    game.PressWhenReady("Next");
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    const auto progress = [] {
        return std::tuple(getLastLevel(), getTotalStar(kGoal), GetPlayerGold(), getHeart(), GetLevelScore(31),
                          GameMapID());
    };
    const auto before = progress();

    game.Restart();
    game.Start();
    game.PressWhenReady("Guest");
    game.PressWhenReady("Level32");
    EXPECT_EQ(progress(), before);
}

TEST(Journey, AKillAtAnyFrameOfAWinKeepsAllOfItOrNone) {
    Game game;
    BoardDriver driver(game);
    driver.OpenLevel(1, 1);
    Bot(driver, {.stopAtWin = true}).PlayLevel();
    // What is in memory at the end of a frame is what a kill would leave, so every frame can be checked in one run.
    const auto wholeOrNone = [] {
        const bool won = getLastLevel() == 2;
        EXPECT_EQ(getLevelStar(1) > 0, won);
        EXPECT_FALSE(getHeartUse() && won);
        return won;
    };
    ASSERT_TRUE(game.WaitUntil(wholeOrNone, 120));
    game.Kill();
    EXPECT_TRUE(wholeOrNone());

    game.Start();
    FindWayIntoLevel(driver);
    EXPECT_EQ(getMapLevel(), 2);
    EXPECT_EQ(getHeart(), 5);
}

TEST(Journey, TheSameSeedAndInputGiveTheSameGameDrawnOrNot) {
    const auto play = [](bool drawn) {
        Game game({.seed = 7, .width = 180, .height = 320});
        const TemporaryFolder shots;
        std::vector<std::string> account;
        BoardDriver driver(game);
        driver.OpenLevel(12, 7);
        for (int round = 0; round < 20; ++round) {
            game.Monkey(15);
            if (drawn) game.Shot(shots.path() / "frame.png");
            account.push_back(fmt::format("{} {} {} {}", Time::Frame(), game.ObjectCount(), Random::Looks().Next(),
                                          fmt::join(game.Texts(), "|")));
        }
        return std::tuple(account, Random::Rules().Next(), Prefs().values());
    };
    const auto undrawn = play(false);
    EXPECT_EQ(play(true), undrawn);
}

class Monkey : public testing::TestWithParam<int> {};

/// QUINTARO_MONKEY_SEED and QUINTARO_MONKEY_ACTIONS make it a soak.
TEST_P(Monkey, LeavesAGameThatCanBePlayedOnThroughKillsAndClockJumps) {
    const int actions = Setting("QUINTARO_MONKEY_ACTIONS", 5000);
    constexpr int kActionsBetweenUpsets = 500;
    Game game({.seed = static_cast<uint64_t>(Setting("QUINTARO_MONKEY_SEED", 1) * 10'000 + GetParam())});
    RandomSource chance(game.options().seed);
    BoardDriver driver(game);
    StartAt(game, GetParam());
    for (int done = 0; done < actions && Errors::Count() == 0; done += kActionsBetweenUpsets) {
        game.Monkey(kActionsBetweenUpsets);
        if (chance.Range(0, 2) == 0) game.MoveClock(chance.Range(-2 * 86400, 5 * 86400));
        if (chance.Range(0, 3) == 0) {
            const int reached = getLastLevel();
            game.Kill();
            ASSERT_EQ(getLastLevel(), reached);
            game.Start();
        }
        FindWayIntoLevel(driver);
        // Chance alone hardly ever gets as far as the screens at a level's end.
        if (chance.Range(0, 2) == 0) Bot(driver, {.stopAtWin = true}).PlayLevel();
    }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey, testing::Values(1, 12, 30, 400), testing::PrintToStringParamName());

}  // namespace
}  // namespace quintaro
