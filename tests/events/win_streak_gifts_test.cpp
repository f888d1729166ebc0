/*
 * Checks that the gifts of a win streak are placed when the next level opens and are then used up.
 * The stored step is saved before the level opens, the board settles, and only then are its
 * special pieces and moves counted. Two tests use a small built board, and one lets a bot play a
 * real level.
 */
#include <gtest/gtest.h>

#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "core/save/game_data.h"
#include "support/board_driver.h"
#include "support/bot.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// The furthest level, opened with the gifts of a reward step of the streak stored.
class WinStreakGifts : public testing::Test {
protected:
    static constexpr int kFurthest = 100;

    // The streak stands one step above the stored reward, because rewards count from 0 and wins
    // from 1: reward 2 belongs to three wins. With -1 the streak is at 0 and no gift is stored.
    static Play::Options WithReward(int step) {
        return {.number = kFurthest, .before = [step] {
                    keys::LastLevel.Set(kFurthest);
                    JoinStreak(step + 1);
                    SetActivityEnergyOneWinCurLv(step + 1);
                    SetActivityEnergyOneWinGetReward(step);
                }};
    }
    static Level Board() { return Level().Goal(Red, 40).Moves(25); }
};

TEST_F(WinStreakGifts, TheStepsGiftsLandOnTheBoardAndTheLevelGoesOn) {
    struct Case {
        int step;
        int lines, crosses, fives, extraMoves;
    };
    // The gifts build up with the step: step 0 gives one line piece, step 2 adds a cross and a
    // five, and step 3 adds three moves, 25 + 3 = 28.
    for (const Case& c : {Case{0, 1, 0, 0, 0}, Case{2, 1, 1, 1, 0}, Case{3, 1, 1, 1, 3}}) {
        Play play(Board(), WithReward(c.step));
        play.Settle();
        EXPECT_EQ(play.Count(M_ItemType::FourMarch_Row) + play.Count(M_ItemType::FourMarch_Column), c.lines) << c.step;
        EXPECT_EQ(play.Count(M_ItemType::CrossMarch), c.crosses) << c.step;
        EXPECT_EQ(play.Count(M_ItemType::FiveMarch), c.fives) << c.step;
        EXPECT_EQ(play.Moves(), 25 + c.extraMoves) << c.step;
        // A step of -1 means nothing is stored, so the same gifts cannot be placed a second time.
        EXPECT_EQ(GetActivityEnergyOneWinGetReward(), -1);
        EXPECT_NE(play.State(), M_GameState::waitToOfferGift);
    }
}

TEST_F(WinStreakGifts, TheBotPlaysTheGiftsItWasGivenOnARealLevel) {
    constexpr int kLevel = 30;
    Game game;
    game.StartServices();
    keys::LastLevel.Set(kLevel);
    JoinStreak(3);
    SetActivityEnergyOneWinCurLv(3);
    SetActivityEnergyOneWinGetReward(2);
    BoardDriver driver(game);
    driver.OpenLevel(kLevel, 1);
    driver.Settle();
    int fives = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const Ref<ItemManager> piece = M_GamePlay::Instance->ItemPool[Cell{x, y}];
            if (piece && piece->ItemType == M_ItemType::FiveMarch) ++fives;
        }
    }
    EXPECT_EQ(fives, 1);
    EXPECT_EQ(GetActivityEnergyOneWinGetReward(), -1);
    const BotGame played = Bot(driver, {.seed = 2}).PlayLevel();
    EXPECT_GT(played.movesMade, 0);
}

TEST_F(WinStreakGifts, WithoutAStoredStepTheLevelOpensWithoutGifts) {
    Play play(Board(), WithReward(-1));
    play.Settle();
    EXPECT_EQ(play.Count(M_ItemType::FiveMarch) + play.Count(M_ItemType::CrossMarch), 0);
    EXPECT_NE(play.State(), M_GameState::waitToOfferGift);
}

}  // namespace
}  // namespace quintaro
