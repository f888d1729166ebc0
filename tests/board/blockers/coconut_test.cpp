/*
 * Plays coconut flowers, which share one field and open together, and yellow flowers, which grow
 * such a field over their surroundings when struck. A red match beside a flower takes petals, and
 * when one flower has none left the whole field gives its cells back. The tests put blocks,
 * pieces, a flower string and a conveyor in the way, and check that what was covered returns
 * unchanged.
 */
#include <gtest/gtest.h>

#include "board/blockers/coconut_view.h"
#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(CoconutFields, OpenWholeWhenAnyFlowerLosesItsLastPetal) {
    Play play(WithoutRed().Goal(Collections::CocoFlower, 9).Pieces({"99_15 99_15 99_12"}));
    MatchRed(play, {3, 0});
    // The petals belong to each flower: the one beside the match is down to its last, while its
    // neighbour keeps all five. The next match still opens all three.
    EXPECT_EQ(SingleCocoManager::At({2, 0})->petalsLeft(), 1);
    EXPECT_EQ(SingleCocoManager::At({1, 0})->petalsLeft(), 5);

    MatchRed(play, {3, 0});
    EXPECT_EQ(play.Main({0, 0}), Normal);
    EXPECT_EQ(play.Collected(Collections::CocoFlower), 3);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(YellowFlowers, GrowAFieldThatGivesBackWhatItCoveredWhenItOpens) {
    Play play(WithoutRed()
                  .Goal(Collections::YellowFlower, 5)
                  .Goal(Collections::CocoFlower, 20)
                  .Line("COCOFIELD 0/1/0/0")
                  .Pieces({"O . .", "3 98 ."})
                  .Cover({1, 1}, Lock1));
    const Ref<ItemManager> orange = play.Piece({0, 1});
    MatchRed(play, {2, 0});
    EXPECT_EQ(play.Collected(Collections::YellowFlower), 1);
    // A full field is three by three around {1, 0}. The edge takes the three cells below and the
    // lock takes {1, 1}, so 9 - 3 - 1 = 5.
    EXPECT_EQ(play.Count(M_ItemType::CocoField), 5) << "it stops at the edge and at the lock";
    EXPECT_EQ(play.Main({1, 1}), Normal);

    MatchRed(play, {3, 0});
    EXPECT_EQ(SingleCocoManager::At({2, 0})->petalsLeft(), 1);
    MatchRed(play, {3, 0});
    EXPECT_EQ(play.Collected(Collections::CocoFlower), 5);
    EXPECT_EQ(play.Main({0, 0}), Block2);
    EXPECT_EQ(play.Piece({0, 0})->ItemType, M_ItemType::Stone);
    EXPECT_EQ(play.Count(Orange), 1);
    // The very piece that was covered comes back, not a new one of the same colour.
    EXPECT_TRUE(orange);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(YellowFlowers, CoverAFlowerStringAndGiveItBackAsItWas) {
    Play play(WithoutRed().Line("COCOFIELD 1/0/0/0").Line("FLOWERSTRING 0/0").Pieces({"46_8 98"}));
    MatchRed(play, {2, 0});
    EXPECT_EQ(play.Main({0, 0}), CocoField);
    MatchRed(play, {3, 0});
    // The string keeps the state it had when covered. Neither being covered nor the match that
    // opens the field makes it grow.
    EXPECT_EQ(play.Main({0, 0}), FlowerState2);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(YellowFlowers, StruckTogetherDoNotCoverEachOther) {
    Play play(WithoutRed().Goal(Collections::YellowFlower, 5).Pieces({"98 98"}));
    MatchRed(play, {0, 1});
    EXPECT_EQ(play.Collected(Collections::YellowFlower), 2);
    // The two fields overlap. Together they span columns 0 to 2 in two rows, and the shared cells
    // count once, giving 6.
    EXPECT_EQ(play.Count(M_ItemType::CocoField), 6);
}

TEST(YellowFlowers, OnAConveyorGrowWhereItTakesThemAndStopItUntilOpened) {
    Play play(WithoutRed()
                  .Pieces({". 98 . . . O"})
                  .Mark("PASSLINE", {1, 0}, 1134)
                  .Mark("PASSLINE", {2, 0}, 1034)
                  .Mark("PASSLINE", {3, 0}, 1034)
                  .Mark("PASSLINE", {4, 0}, 1034)
                  .Mark("PASSLINE", {5, 0}, 1034)
                  .Mark("PASSLINE", {6, 0}, 1034)
                  .Mark("PASSLINE", {7, 0}, 1234));
    MatchRed(play, {0, 1});
    // The belt moves the flower from {1, 0} to {2, 0} before the field grows. It therefore reaches
    // column 3 and leaves column 0 free.
    EXPECT_EQ(play.Main({3, 0}), CocoField);
    EXPECT_EQ(play.Main({0, 0}), Normal);
    play.PassTurn();
    // The orange piece took the same step, from {5, 0} to {6, 0}, and now stays there because the
    // field blocks the belt. Once the field is opened below, it moves on to {7, 0}.
    EXPECT_EQ(play.At({6, 0}), "O");

    MatchRed(play, {4, 1});
    play.PassTurn();
    EXPECT_EQ(play.At({7, 0}), "O");
    EXPECT_EQ(FindBoardFault(), "");
}

}  // namespace
}  // namespace quintaro
