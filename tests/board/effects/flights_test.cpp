/*
 * Starts flights of pieces, collectables and fliers and checks when they land and what they
 * credit. Some tests reach them through a real swap, others call the effects directly and must
 * then do by hand what a match would have done, such as emptying the cell in the pool. Goals are
 * credited on landing, so the tests wait before they count. Time is the second thing measured:
 * WaitUntil returns the seconds it took, compared with a tolerance of 0.08.
 */
#include <gtest/gtest.h>

#include "board/effects/blocker_flights.h"
#include "board/effects/bottle_flights.h"
#include "board/effects/goal_flights.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/special_flights.h"
#include "board/effects/square_flier.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/target_finder.h"
#include "board/model/board_templates.h"
#include "support/hits.h"

namespace quintaro {
namespace {

TEST(GoalFlights, CreditAPiecesWholePowerWhenItLandsSoonerFromAHigherRow) {
    // With the allowance of 0.06 and the tolerance, row 0 may take 1.18 to 1.34 seconds and row 8
    // about 0.75 to 0.91. The ranges do not overlap, so a fixed flight time would fail one of
    // them.
    for (const auto& [row, seconds] : {std::pair{0, 1.2f}, {8, 0.773f}}) {
        Play play(BlockerLevel().Goal(Red, 9).Pieces({"R"}, {0, row}));
        play.Piece({0, row})->m_Power = 3;
        play.board().effects().flights.CollectItem(play.Piece({0, row}), {0, row}, 0, 1, false);
        const float taken = play.WaitUntil([&] { return play.Collected(Red) > 0; });
        EXPECT_NEAR(taken, seconds + 0.06f, 0.08f);
        EXPECT_EQ(play.Collected(Red), 3);
        EXPECT_TRUE(play.board().flyItems.empty());
    }
}

TEST(GoalFlights, GiveTheExtraPowerToTheFirstCopyOnly) {
    Play play(BlockerLevel().Goal(Red, 9));
    // Template pieces are stored from index 0 while colour numbers start at 1, hence the
    // subtraction. The expected 5 is 3 + 2, with the extra power counted once; given to every copy
    // it would come to more.
    play.board().effects().flights.CreateAndCollectItem(Templates().m_Items[Num(Red) - 1], {4, 4}, 3, 0.1f, 2, false);
    play.Wait(2);
    EXPECT_EQ(play.Collected(Red), 5);
}

TEST(GoalFlights, LandEveryCandyOfTwoBurstsThatOverlap) {
    Play play(BlockerLevel().Goal(Collections::AccBottle_Item, 99));
    play.board().effects().bottleFlights.AccBottleItemCollect({0, 0}, 15);
    // Half a second in, the first burst is still in the air when the second starts. Candies lost
    // to the overlap would leave the total below 16.
    play.Wait(0.5f);
    play.board().effects().bottleFlights.AccBottleItemCollect({0, 0}, 1);
    play.Wait(3);
    EXPECT_EQ(play.Collected(Collections::AccBottle_Item), 16);
}

TEST(Eggs, HatchToADirectHitAndCreditOnlyAGoalThatWantsThem) {
    for (const Collections second : {Collections::BirdEgg, Collections::Cookie}) {
        // The match covers x 0 to 2 only, so it is the row special in it that reaches the egg at
        // (5, 0). With the cookie goal the egg still leaves the board but nothing is credited.
        Play play(BlockerLevel()
                      .Goal(Green, 9)
                      .Goal(second, 9)
                      .Main({5, 0}, M_SquareState::BirdEgg)
                      .Pieces({". . R", "R- R ."}));
        play.Swap({2, 1}, {2, 0});
        EXPECT_EQ(play.Count(M_ItemType::BirdEgg), 0);
        EXPECT_EQ(play.Collected(Green), 0);
        EXPECT_EQ(play.Collected(second), second == Collections::BirdEgg ? 1 : 0);
    }
}

TEST(Collectables, ReachTheirGoalThoughThePlayerMovesDuringTheFlight) {
    const std::pair<M_SquareState, Collections> cases[] = {{M_SquareState::SpecialItem_P, Collections::Specail_P},
                                                           {M_SquareState::CookieDog, Collections::CookieDog}};
    for (const auto& [code, goal] : cases) {
        // The match on row 0 lets the collectable drop from row 1 to the bottom, where it leaves.
        Play play(BlockerLevel().Goal(Green, 99).Goal(goal, 1).Pieces({". . R", "R R ."}).Main({0, 1}, code));
        play.StartSwap({2, 1}, {2, 0});
        // Waiting for the move count as well keeps the wait from ending on the playing state
        // before the swap.
        play.WaitUntil([&] { return play.Moves() == 19 && play.State() == M_GameState::playing; });
        play.PassTurn();
        EXPECT_EQ(play.Collected(goal), 1);
    }
}

TEST(Collectables, AClownLeavingAtTheTopIsCreditedThoughThePlayerMoves) {
    Play play(
        BlockerLevel().Goal(Green, 99).Goal(Collections::CookieClown, 1).Main({0, 7}, M_SquareState::CookieClown));
    const Ref<ItemManager> clown = play.Piece({0, 7});
    play.board().effects().specialFlights.SpecialCollect(clown, 0.5f);
    // The cell is given up at once so that a new piece can fall into it while the clown is still
    // flying.
    play.board().SetItemPoolNull({0, 7});
    play.WaitUntil([&] { return play.Piece({0, 7}) && play.State() == M_GameState::playing; });
    // If the clown had already landed, the turn passed next would not overlap its flight and the
    // test would prove nothing.
    ASSERT_TRUE(clown);
    play.PassTurn();
    EXPECT_EQ(play.Collected(Collections::CookieClown), 1);
}

TEST(Fliers, LookForAnotherTargetWhenTheirsHasGone) {
    Play play(BlockerLevel().Goal(Green, 99).Pieces({"R~ . . . G"}));
    const Ref<ItemManager> flier = play.Piece({0, 0});
    // The target is taken away before the launch, so the flier finds nothing at (8, 8) and has to
    // turn to the green at (4, 0).
    play.board().FloorPool[{8, 8}]->setState_Upper(M_SquareState::Empty);
    Destroy(play.Piece({8, 8})->object());
    play.board().SetItemPoolNull({0, 0});
    // The explosion count holds back the refill. No match raises it here, so it is raised by hand
    // before the flier starts.
    play.board().RaiseExplosionCount();
    play.board().effects().flier.squareMarchEffect(flier, {8, 8}, CarriedBlast::None);
    play.Wait(3);
    // The flier has to be still alive after three seconds, and gone only when the board has
    // settled.
    EXPECT_TRUE(flier);
    play.Settle();
    EXPECT_FALSE(flier);
    EXPECT_EQ(play.Collected(Green), 1);
}

/// The flier's only worthwhile target is the blocker, which the goal asks for.
TEST(Fliers, StrikeABlockerOnceWithOrWithoutACarriedBlast) {
    for (const bool carriesRow : {false, true}) {
        // With a carried blast the two specials are swapped with each other; without one a red
        // completes a plain line of three. The row blast also crosses the target's cell, yet
        // Block3 may drop only to Block2. All other cells must hold ordinary pieces again.
        Play play(BlockerLevel()
                      .Goal(Collections::Donut, 9)
                      .Main({6, 0}, M_SquareState::Block3)
                      .Pieces({carriesRow ? "R~ R- . ." : "R~ R . R"}, {0, 4}));
        play.Swap(carriesRow ? Cell{0, 4} : Cell{3, 4}, carriesRow ? Cell{1, 4} : Cell{2, 4});
        EXPECT_EQ(play.Main({6, 0}), M_SquareState::Block2);
        ASSERT_TRUE(play.Piece({6, 0}));
        EXPECT_EQ(play.Piece({6, 0})->ItemType, M_ItemType::Stone);
        EXPECT_EQ(play.Count(M_ItemType::Normal), kCellCount - 1);
    }
}

TEST(Fliers, BurstOnABossAndClearItsCellOnlyWithACarriedBlast) {
    for (const CarriedBlast blast : {CarriedBlast::None, CarriedBlast::Row}) {
        // The boss centre is on a green, with a second green in the same row. Without a blast
        // neither is taken, with a row blast both are, and the flier itself gives the one red
        // either way.
        Play play(BlockerLevel().Goal(Red, 9).Goal(Green, 9).Pieces({"R~"}).Pieces({"G . . G"}, {4, 4}));
        play.level().isModBoss = true;
        play.board().finder().targets.m_BossCenter = {4, 4};
        const Ref<ItemManager> flier = play.Piece({0, 0});
        play.board().SetItemPoolNull({0, 0});
        play.board().RaiseExplosionCount();
        play.board().effects().flier.squareMarchEffect(flier, {4, 4}, blast);
        play.Settle();
        EXPECT_EQ(play.Collected(Red), 1);
        EXPECT_EQ(play.Collected(Green), blast == CarriedBlast::None ? 0 : 2);
        EXPECT_EQ(FindBoardFault(), "");
    }
}

TEST(CounterFlights, TakeTheirTimeAndKeepTheLevelWaitingUntilTheyLand) {
    for (const bool toRocket : {true, false}) {
        // The rocket needs 9 pieces, so the single red that flies to it cannot set it off and
        // disturb the timing.
        Play play(BlockerLevel()
                      .Line(toRocket ? "PUSH 1/1/9" : "EXTEND 8/0/4/9")
                      .Main({8, 0}, toRocket ? "204_1" : "101_1")
                      .Pieces({"R"}));
        const Ref<ItemManager> piece = play.Piece({0, 0});
        play.board().effects().removal.removeItem(piece, {0, 0});
        EXPECT_EQ(play.board().flyItems.size(), 1u);
        // The piece itself makes the flight and is destroyed on landing, so its reference turning
        // false marks the end.
        EXPECT_NEAR(play.WaitUntil([&] { return !piece; }), (toRocket ? 0.5f : 0.6f) + 0.06f, 0.08f);
        EXPECT_TRUE(play.board().flyItems.empty());
    }
}

TEST(GoalFlights, OfCoconutFlowersAndColourBombsCountOnLanding) {
    Play play(BlockerLevel().Goal(Collections::CocoFlower, 9).Goal(Collections::ColorBomb, 9));
    play.board().effects().blockerFlights.CocoFlowerCollect({4, 0});
    play.board().effects().blockerFlights.ColorBombCollect(play.Piece({4, 0})->object()->position());
    EXPECT_EQ(play.board().flyItems.size(), 2u);
    const float bomb = play.WaitUntil([&] { return play.Collected(Collections::ColorBomb) == 1; });
    // WaitUntil measures only its own wait, so the time the bomb took is added to get the flower's
    // time from the common start.
    const float flower = bomb + play.WaitUntil([&] { return play.Collected(Collections::CocoFlower) == 1; });
    EXPECT_NEAR(bomb, 1.2f + 0.06f, 0.08f);
    EXPECT_NEAR(flower, 1.5f + 0.06f, 0.08f);
    EXPECT_TRUE(play.board().flyItems.empty());
}

}  // namespace
}  // namespace quintaro
