/*
 * Charges a rocket with red matches and checks what its flight along a row or column does to the
 * cells it crosses. The tests share one launchpad level, in which matches at a distance supply the
 * count. The row or column ahead of the rocket is set up beforehand, so goals, covers and floors
 * show afterwards how far the flight came.
 */
#include <gtest/gtest.h>

#include "board/blockers/push_rocket_view.h"
#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

/// A red rocket at the bottom left that points right and needs `need` pieces.
Level Launchpad(int need) {
    return WithoutRed().Line(fmt::format("PUSH 1/4/{}", need)).Main({0, 0}, "204_1");
}

TEST(Rockets, CountTheirColourThenSweepTheirRowAndLeave) {
    // The first match takes the need from 5 to 2 and the second exceeds it. The row then loses
    // whole blocks and both cookie layers at once, while a Lock2 loses one layer and keeps its
    // orange.
    Play play(Launchpad(5)
                  .Goal(Orange, 9)
                  .Pieces({"O 4 # O 99_19 . O"}, {1, 0})
                  .Cover({4, 0}, Lock1)
                  .Cover({7, 0}, Lock2)
                  .Floor({6, 0}, Cookie2));
    // The reference outlives the rocket and tests false once the rocket is gone.
    const Ref<ItemManager> rocket = play.Piece({0, 0});
    MatchRed(play, {3, 6});
    EXPECT_EQ(rocket->Get<PushRocketManager>()->needNum, 2);

    MatchRed(play, {3, 6});
    EXPECT_FALSE(rocket);
    EXPECT_EQ(play.Collected(Orange), 2) << "the last level of a lock does not save its piece";
    EXPECT_EQ(play.Cover({7, 0}), Lock1);
    EXPECT_EQ(play.Floor({6, 0}), Normal);
    for (int x : {0, 2, 5}) EXPECT_EQ(play.Main({x, 0}), Normal) << x;
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Rockets, CountAMatchThatMakesASpecialAndSetOffTheSpecialsTheyMeet) {
    // All four reds must count, including the one that turns into a special, or the need of 4 is
    // not met. The second orange, at (8, 5), falls only to the column special at the end of the
    // row.
    Play play(Launchpad(4)
                  .Goal(Orange, 9)
                  .Pieces({"O|"}, {8, 0})
                  .Pieces({"O"}, {8, 5})
                  .Pieces({". . R .", "R R . R"}, {1, 6}));
    play.Swap({3, 7}, {3, 6});
    EXPECT_EQ(play.Collected(Orange), 2);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Rockets, SetOffAFiveMatchPieceWithoutStalling) {
    Play play(Launchpad(3).Pieces({"*"}, {8, 0}));
    MatchRed(play, {3, 6});
    EXPECT_EQ(play.Count(M_ItemType::FiveMarch), 0);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Rockets, TrailTheirJamAndStopAtAWall) {
    // The wall stands between (4, 0) and (5, 0), so only the orange at (3, 0) is collected.
    Play play(Launchpad(3)
                  .Goal(Orange, 9)
                  .Pieces({"O . O"}, {3, 0})
                  .Floor({0, 0}, Jam_B)
                  .Mark("MATRIX_CROSSWALL", {5, 1}, 1)
                  .Mark("MATRIX_CROSSWALL", {5, 0}, 2));
    MatchRed(play, {3, 6});
    EXPECT_EQ(play.Collected(Orange), 1);
    EXPECT_EQ(play.Floor({4, 0}), Jam_B);
    EXPECT_EQ(play.Floor({6, 0}), Normal);
}

TEST(Rockets, LaunchFromWhereAConveyorHasTakenThem) {
    // The belt takes the rocket to (1, 0) first. It fires upwards, and the orange stands in column
    // 1, so a launch from its old column would miss it.
    Play play(WithoutRed()
                  .Goal(Orange, 9)
                  .Line("PUSH 1/1/3")
                  .Main({0, 0}, "204_1")
                  .Pieces({"O"}, {1, 4})
                  .Mark("PASSLINE", {0, 0}, 1134)
                  .Mark("PASSLINE", {1, 0}, 1034)
                  .Mark("PASSLINE", {2, 0}, 1234));
    play.PassTurn();
    MatchRed(play, {4, 4});
    EXPECT_EQ(play.Collected(Orange), 1);
    EXPECT_EQ(play.Main({1, 0}), Normal);
}

}  // namespace
}  // namespace quintaro
