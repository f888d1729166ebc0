/*
 * Lets the bot play whole levels and checks its choice of moves, its handling of guided steps and
 * its repeatability. The bot works through the driver of a Play, so each level or seed gets a Play
 * of its own. The last test skips the bot and tries the swaps that MoveValues offers, one by one.
 */
#include "support/bot.h"

#include <gtest/gtest.h>

#include "level/rules/level_guide.h"
#include "support/move_values.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(Bot, PrefersTheMatchThatServesAGoal) {
    // The four blues would otherwise be the better match, and one move has to win each of these.
    const auto withTwoMatches = [] {
        // Swapping (2, 1) with (2, 0) lines up four blues, and swapping (7, 1) with (7, 0) three
        // reds on x 5 to 7. The blockers that the goals ask for stand on (8, 0), next to the red
        // line, and the cookie lies under it.
        return Level().Moves(1).Size(9, 2).Pieces({"G Y B G # Y G R #",  //
                                                   "B B V B # R R O #"});
    };
    const Level levels[] = {
        withTwoMatches().Goal(Red, 3),
        withTwoMatches().Goal(Collections::Donut, 1).Main({8, 0}, Block1),
        withTwoMatches().Goal(Collections::Stone_G, 1).Main({8, 0}, Stone_R).Main({4, 1}, Stone_Y),
        withTwoMatches().Goal(Collections::Cookie, 1).Floor({5, 0}, Cookie1),
        withTwoMatches().Goal(Collections::Lamp, 1).Main({8, 0}, M_SquareState::Lamp),
    };
    for (const Level& level : levels) {
        Play play(level);
        EXPECT_EQ(Bot(play.driver()).PlayLevel().result, LevelResult::Won) << level.Text();
    }
}

TEST(Bot, FollowsEveryKindOfTutorialStep) {
    const std::string tapAnywhere = "/0/0/4/4/2/2/0/0/0/0/0/0";
    const std::string tapInWindow = "/0/0/7/7/0/0/1/7/7/7/7/1";
    const std::string swap = "/0/0/1/0.5/2/1/2/2/1/2/0/2";
    // The level allows one move and needs it for the three reds, so the two tap steps have to pass
    // without spending it.
    Play play(Level().Moves(1).Goal(Red, 3).Guide(tapAnywhere + tapInWindow + swap).Pieces({". . R", "R R ."}));
    // Without a running guide the bot could win by ordinary play and the test would show nothing.
    ASSERT_TRUE(play.level().guide.isGuiding);
    EXPECT_EQ(Bot(play.driver()).PlayLevel().result, LevelResult::Won);
    EXPECT_TRUE(play.level().guide.isGuidingOver);
}

TEST(Bot, PlaysTheSameGameForTheSameSeed) {
    const auto score = [](uint64_t seed) {
        Play play(Level().WithChance().Goal(Red, 15).Moves(12), {.seed = seed});
        return Bot(play.driver(), {.seed = seed}).PlayLevel().score;
    };
    EXPECT_EQ(score(5), score(5));
    // This holds for these two seeds, not for any pair. A change in the order of random draws
    // could make their scores meet by chance.
    EXPECT_NE(score(5), score(6));
}

TEST(Bot, EverySwapItOffersIsTakenOnABoardOfFlowerStringsAndHoles) {
    // A soak's board: two flower strings in columns 1 and 7, holes in columns 3 and 5 and a special at the top.
    const Level level = Level()
                            .Moves(23)
                            .Goal(Collections::Specail_P, 3)
                            .Goal(Collections::FlowerString, 10)
                            .Line("FLOWERSTRING 1/1/7/1")
                            .Pieces({"Y O    G B G . V B .",  //
                                     "V V    O O Y B G B V",  //
                                     "V V    O G G Y B G Y",  //
                                     "O 45_8 G G O V G 45_8 V", "O 45_1 B B V V B 45_1 B", "Y 45_1 B B Y O O 45_1 G",
                                     "V 45_1 V # Y # O 45_1 O", "O 45_1 O # V # G 45_1 Y", "Y B    O # G # Y O O"})
                            .Put({5, 8}, M_ItemType::Specail, Num(M_ItemColor::Color_specail_Pos1))
                            .Put({8, 8}, M_ItemType::Specail, Num(M_ItemColor::Color_specail_Pos1));
    // The Play is a temporary that is gone after this statement, so the loop uses only the cells
    // stored in the swaps.
    const std::vector<ValuedSwap> offered = MoveValues(Play(level).board()).Swaps();
    ASSERT_FALSE(offered.empty());
    for (const ValuedSwap& swap : offered) {
        // Each swap changes the board, so each is tried on a fresh one. A swap that is taken
        // brings the moves from 23 to 22, a refused one leaves 23.
        Play play(level);
        play.Swap(swap.from, swap.to);
        EXPECT_EQ(play.Moves(), 22) << "(" << swap.from.x << ", " << swap.from.y << ") to (" << swap.to.x << ", "
                                    << swap.to.y << ")";
    }
}

}  // namespace
}  // namespace quintaro
