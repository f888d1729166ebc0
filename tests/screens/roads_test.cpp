/*
 * Plays whole stretches of the game as a player would, through buttons, scenes and real boards,
 * and reads the saved progress at the end. The first road runs from the privacy prompt to the map,
 * the second through buying moves, losing, retrying and quitting, and the last throws random input
 * at a level's end. Boards are left to settle before their moves are counted, because falls may
 * still be running.
 */
#include "core/island/island_store.h"
#include "level/rules/level_guide.h"
#include "support/bot.h"
#include "support/player.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

TEST(Roads, ANewPlayerWinsTheFirstLevelOpensAnEggAndReachesTheMap) {
    Game game;
    game.Start();
    game.PressWhenReady("Accept");
    game.PressWhenReady("Guest");
    ASSERT_TRUE(ArrivesAt(game, "LevelScene"));
    BoardDriver driver(game);
    driver.Settle();
    Bot(driver).PlayLevel();
    ASSERT_EQ(driver.Result(), LevelResult::Won);
    EXPECT_TRUE(LevelManager::Instance->guide.isGuidingOver);

    // A copy, to compare with the live bag after the egg has been opened.
    const TileBagEntity bag = VIdideData::Data().tileBag;
    game.PressWhenReady("Egg2");
    EXPECT_NE(VIdideData::Data().tileBag, bag);
    game.PressWhenReady("Next");
    EXPECT_TRUE(ArrivesAt(game, "MapSence"));
    // The island's guide comes first, and the house stands when it is over.
    ASSERT_TRUE(Offers(game, "GuideNext"));
    // Twenty taps at most, so a guide that does not end fails the checks below instead of hanging
    // the test.
    for (int tap = 0; tap < 20 && game.FindButton("GuideNext"); ++tap) {
        game.Press("GuideNext");
        game.Wait(1.2);
    }
    EXPECT_EQ(VIdideData::Data().map.building.CountMainCells("pingfang"), 1);
    EXPECT_TRUE(Offers(game, "Play"));
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Level 2"));
    game.Kill();
    EXPECT_EQ(getLastLevel(), 2);
    EXPECT_GT(getLevelStar(1), 0);
    EXPECT_EQ(getHeart(), 5);
}

TEST(Roads, APlayerBuysMovesLosesAllTheSameTriesAgainAndQuits) {
    LastMove play([] {
        SetPlayerGold(1000);
        SetHasGiftAdsGuided(true);
    });
    Game& game = play.game();
    // The store may or may not come up before the question whether to quit, so it is closed only
    // if it is there.
    const auto passOverTheStore = [&] {
        game.Wait(1);
        if (game.FindButton("BuyRevive")) game.PressWhenReady("Button_Close");
        game.Wait(1);
    };
    play.PassTurn();
    passOverTheStore();
    game.PressWhenReady("PlayOn");
    game.Wait(2);
    play.Settle();
    // The lost level had one move and none was left; these five are the bought ones.
    ASSERT_EQ(play.Moves(), 5);
    const int coins = GetPlayerGold();
    EXPECT_LT(coins, 1000);
    while (play.Moves() > 0) play.PassTurn();

    passOverTheStore();
    game.PressWhenReady("Button_Close");
    game.Wait(1);
    game.PressWhenReady("PlayOn");
    game.Wait(1.5);
    EXPECT_EQ(getHeart(), 5) << "staying is not giving up";
    EXPECT_EQ(GetPlayerGold(), coins);
    game.PressWhenReady("Button_Close");
    game.PressWhenReady("QuitButton");
    game.PressWhenReady("TryAgain");
    EXPECT_EQ(getHeart(), 4);
    EXPECT_EQ(GetLevelFailTime(LastMove::kLevel), 1);

    // The new level opens in the same kind of scene, so the end of the old board is what shows
    // that the retry has begun.
    const Ref<M_GamePlay> lostBoard = M_GamePlay::Instance;
    game.PressWhenReady("Play");
    ASSERT_TRUE(game.WaitUntil([&] { return !lostBoard; }));
    play.Settle();
    EXPECT_EQ(play.Moves(), 1);
    game.PressWhenReady("Menu");
    game.PressWhenReady("Quit");
    game.PressWhenReady("QuitButton");
    EXPECT_TRUE(ArrivesAt(game, "MapSence"));
    UpdateHeart();
    EXPECT_EQ(getHeart(), 4) << "no move was made, so no life was at stake";
}

TEST(Roads, NoFlurryOfTapsAndBackKeysAtALevelsEndTrapsThePlayer) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        const auto prepare = [seed] {
            SetPlayerGold(100);
            // Seeds 1 to 4 start with 2, 3, 1 and 2 lives.
            setHeart(1 + seed % 3);
        };
        Play play(LastMove::Text(), {.number = 29, .seed = static_cast<uint64_t>(seed), .before = prepare});
        // Seed 4 only starts a swap, so the taps begin while it is still under way; the others
        // pass the turn first.
        seed % 4 == 0 ? play.StartSwap({2, 1}, {2, 0}) : play.PassTurn();
        play.game().Monkey(80);
        // Whatever the taps left open, a way into a level must still be found from there.
        FindWayIntoLevel(play.driver());
    }
}

}  // namespace
}  // namespace quintaro
