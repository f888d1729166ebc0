/*
 * Checks how a maker fills its line with stones at the start of a level and again between moves.
 * The lock that ends the line bounds the push, so the cells before it are the ones to inspect.
 */
#include <gtest/gtest.h>

#include "board/blockers/stone_maker_view.h"
#include "engine/engine.h"
#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

/// A maker that pushes single-layer blocks rightwards from (0, 0), up to the lock on (`length`, 0).
Level Line(int length) {
    return WithoutRed().Line("MOD_SM 4/2/0/0").Cover({length, 0}, Lock1);
}

TEST(StoneMaker, CrushesOrdinaryPiecesAndPacksTheRestAtTheFarEnd) {
    // Five cells hold two survivors, R- and the Block2, which keep their order and end on x 3 and
    // 4. The three ordinary pieces are crushed, and new stones take x 0 to 2.
    Play play(Line(5).Goal(Orange, 9).Pieces({"R- 3 O . ."}));
    EXPECT_EQ(play.At({3, 0}), "R-");
    EXPECT_EQ(play.Main({4, 0}), Block2);
    for (int x : {0, 1, 2}) EXPECT_EQ(play.Main({x, 0}), Block1) << x;
    EXPECT_EQ(play.Main({3, 0}), Normal);
    EXPECT_EQ(play.Collected(Orange), 1);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(StoneMaker, RestsInAMoveThatHitsItsStonesAndRefillsInTheNext) {
    Play play(Line(4));
    MatchRed(play, {3, 1});
    EXPECT_EQ(play.Main({3, 0}), Normal);
    play.PassTurn();
    EXPECT_EQ(play.Main({3, 0}), Block1);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(StoneMaker, VanishesOnceItsLineIsClear) {
    Play play(Line(3));
    MatchRed(play, {0, 1});
    EXPECT_FALSE(FindComponent<StoneMakerManager>());
    play.PassTurn();
    EXPECT_EQ(play.Count(M_ItemType::Stone), 0);
}

TEST(StoneMaker, SharesACrossingWithAnother) {
    // Lines of four and three cells share (2, 0), which leaves 4 + 3 - 1 = 6 stones.
    Play play(Line(4).Line("MOD_SM 1/3/2/0").Cover({2, 3}, Lock1));
    EXPECT_EQ(play.Count(M_ItemType::Stone), 6);
    EXPECT_EQ(play.Main({2, 2}), Block1) << "the first maker's stone is pushed on by the second";
    EXPECT_EQ(play.Main({2, 0}), Block2);
}

}  // namespace
}  // namespace quintaro
