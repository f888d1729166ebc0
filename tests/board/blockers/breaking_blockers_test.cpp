/*
 * Checks blockers that wear down under hits: how much one clear takes off, which colours count,
 * and when the goal is credited. Tests strike the same spot repeatedly through HitFromAbove, whose
 * last argument changes the colour of the match from red. Between hits they read the level left in
 * the cell, and a Ref kept from the start shows whether the original object survived. Several run
 * without a goal as well, since a finished blocker must leave the board either way.
 */
#include <gtest/gtest.h>

#include "board/blockers/macaroon_view.h"
#include "board/blockers/macaroons.h"
#include "board/blockers/stone_manager.h"
#include "support/hits.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(Blocks, LoseOneLevelAClearHoweverManyPiecesTouchThem) {
    Play play(BlockerLevel().Pieces({". R . .", "R . R R", ". R 4 .", ". R . ."}));
    // The swap completes a column at x 1 and a row at y 2 that meet in {1, 2}. Both {1, 1} and {2,
    // 2} touch the block, yet it goes only from Block3 to Block2.
    play.Swap({0, 2}, {1, 2});
    EXPECT_EQ(play.Main({2, 1}), Block2);
}

TEST(Blocks, CountForTheGoalWhenTheirLastLevelHasFlownThere) {
    Play play(BlockerLevel().Goal(Collections::Donut, 5).Main(kTarget, Block2));
    HitFromAbove(play);
    EXPECT_EQ(play.Main(kTarget), Block1);
    EXPECT_EQ(play.Collected(Collections::Donut), 0);

    StartHitFromAbove(play);
    // The cell is freed before the goal counts. Waiting for that first makes the time measured
    // next cover the flight alone.
    play.WaitUntil([&] { return play.Main(kTarget) == Normal; });
    const float flight = play.WaitUntil([&] { return play.Collected(Collections::Donut) == 1; });
    EXPECT_NEAR(flight, 1.25f, 0.1f);
    play.Settle();
    EXPECT_EQ(play.Piece(kTarget)->ItemType, M_ItemType::Normal);
}

TEST(ColouredStones, BreakOnlyToTheirOwnColour) {
    Play play(BlockerLevel().Goal(Collections::Stone_G, 5).Main(kTarget, Stone_R));
    HitFromAbove(play, kTarget, "G");
    EXPECT_EQ(play.Main(kTarget), Stone_R);
    HitFromAbove(play);
    EXPECT_EQ(play.Main(kTarget), Normal);
    // A red stone counts for the goal named after the green one, so the goal does not depend on
    // the stone's colour.
    EXPECT_EQ(play.Collected(Collections::Stone_G), 1);
}

TEST(Books, TakeOneHitForEachVolume) {
    Play play(BlockerLevel().Goal(Collections::Book, 5).Main(kTarget, Book3));
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(play.Count(M_ItemType::Book), 1);
        HitFromAbove(play);
    }
    EXPECT_EQ(play.Count(M_ItemType::Book), 0);
    // Three volumes make one book for the goal, not three.
    EXPECT_EQ(play.Collected(Collections::Book), 1);
}

TEST(Books, ColouredOnesNeedTheirColourAndLeaveEvenWithoutAGoal) {
    Play play(BlockerLevel().Main(kTarget, Book_G));
    const Ref<ItemManager> book = play.Piece(kTarget);
    HitFromAbove(play);
    EXPECT_EQ(play.Piece(kTarget), book);
    HitFromAbove(play, kTarget, "G");
    EXPECT_FALSE(book);
}

TEST(Floors, LoseOneLevelWithEachPieceClearedOnThem) {
    Play play(BlockerLevel().Goal(Collections::Cookie, 5).Floor({0, 1}, Frozen4).Floor({1, 1}, Cookie2));
    // Each pair gives the ice and the cookie expected after one more hit. The cookie is gone after
    // the second, and the hits that follow must not count it again.
    for (const auto& [ice, cookie] :
         {std::pair{Frozen3, Cookie1}, {Frozen2, Normal}, {Frozen1, Normal}, {Normal, Normal}}) {
        HitFromAbove(play);
        EXPECT_EQ(play.Floor({0, 1}), ice);
        EXPECT_EQ(play.Floor({1, 1}), cookie);
    }
    EXPECT_EQ(play.Collected(Collections::Cookie), 1);
}

TEST(Locks, TakeThreeHitsAndSpareThePieceAndTheIceUnderThem) {
    Play play(BlockerLevel().Pieces({"R"}).Cover({0, 0}, Lock3).Floor({0, 0}, Frozen1));
    const Ref<ItemManager> locked = play.Piece({0, 0});
    for (const M_SquareState left : {Lock2, Lock1, Normal}) {
        // The red at {2, 1} drops to {2, 0} and lines up with {1, 0} and the locked red at {0, 0}.
        // The pattern is drawn anew each round because the match uses up the two free reds.
        play.Redraw({". R", "R ."}, {1, 0});
        play.Swap({2, 1}, {2, 0});
        EXPECT_EQ(play.Cover({0, 0}), left);
        // The lock takes the hit in place of the piece. Since the piece is not cleared, even by
        // the hit that removes the lock, the ice below keeps its level.
        EXPECT_EQ(play.Piece({0, 0}), locked);
        EXPECT_EQ(play.Floor({0, 0}), Frozen1);
    }
}

TEST(Macaroons, GiveOneCakeAClearAndFreeTheirCellsWithTheNinth) {
    Play play(BlockerLevel().Goal(Collections::Macaroon, 20).Main(kTarget, Macaroon));
    const Ref<MacaroonManager> plate = play.board().macaroons.m_Macaroons.at(0).m_Manager;
    for (int hit = 1; hit <= 9; ++hit) {
        // This cell is diagonally opposite the plate's corner at kTarget. It must stay covered
        // until the ninth hit, while each hit before that gives one cake.
        EXPECT_EQ(play.Main({2, 1}), Macaroon);
        HitFromAbove(play, {1, 1});
        play.Wait(2);
        EXPECT_EQ(play.Collected(Collections::Macaroon), hit);
    }
    EXPECT_FALSE(plate);
    EXPECT_TRUE(play.Piece({2, 1}));
}

Level FlowerLevel(const std::string& flowers) {
    return BlockerLevel().Line("FLOWERSTRING 0/0").Pieces({flowers});
}

TEST(FlowerStrings, GrowOneFlowerAtATime) {
    Play play(FlowerLevel("45_4 45_4 45_4 45_4 45_8"));
    HitFromAbove(play);
    // The match above reaches several flowers of the string, but only this one advances, from the
    // first state to the second.
    EXPECT_EQ(play.Main({2, 0}), FlowerState2);
    EXPECT_EQ(play.Main({3, 0}), FlowerState1);
}

TEST(FlowerStrings, LeaveWholeAndOnlyOnceWhenSeveralBloomsAreHit) {
    for (const bool isGoal : {true, false}) {
        Level level = FlowerLevel("47_4 47_4 47_4 45_8");
        if (isGoal) level.Goal(Collections::FlowerString, 9);
        Play play(level);
        const Ref<ItemManager> bud = play.Piece({3, 0});
        HitFromAbove(play);
        EXPECT_FALSE(bud);
        EXPECT_EQ(play.Count(M_ItemType::Normal), kCellCount);
        if (isGoal) {
            // Three open flowers are struck at once and each could release the string. It counts
            // its four flowers once, 4 and not 12, and the bud at the end goes with them.
            EXPECT_EQ(play.Collected(Collections::FlowerString), 4);
        }
    }
}

TEST(Doughnuts, TakeTheColourOfTheFirstHitAndLeaveOnlyToThatColour) {
    Play play(BlockerLevel().Goal(Collections::Doughnut, 5).Main(kTarget, Doughnut));
    const Ref<StoneManager> doughnut = play.Piece(kTarget)->Get<StoneManager>();
    HitFromAbove(play);
    EXPECT_EQ(doughnut->doughnutColor, Red);
    HitFromAbove(play, kTarget, "G");
    // The green hit must leave a doughnut glazed red in place. The assertion stops the test if it
    // is gone, before the red hit that should take it.
    ASSERT_TRUE(doughnut);
    HitFromAbove(play);
    EXPECT_FALSE(doughnut);
    EXPECT_EQ(play.Collected(Collections::Doughnut), 1);
}

TEST(Doughnuts, AreGlazedButNotCollectedByOneBlast) {
    // Its neighbours have a colour that the glaze cannot take, or their clearing could collect it.
    Play play(BlockerLevel().Goal(Collections::Doughnut, 5).Pieces({". . R", "R- R . . . G 69 G"}));
    // The red that drops to {2, 0} completes a row with the special piece at {0, 0}, whose blast
    // runs along the bottom row to the doughnut at {6, 0}.
    play.Swap({2, 1}, {2, 0});
    ASSERT_EQ(play.Count(M_ItemType::Doughnut), 1);
    EXPECT_TRUE(IsPieceColour(play.Piece({6, 0})->Get<StoneManager>()->doughnutColor));
}

}  // namespace
}  // namespace quintaro
