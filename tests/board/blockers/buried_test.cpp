/*
 * Covers things that lie hidden under ice or cookies, or are locked in ice, and come free when the
 * last covered cell is cleared. MatchRed clears a row of three starting at the given cell, so the
 * tests choose exactly which cells lose their cover. They check that a partly uncovered object
 * stays uncounted, that the final clear counts it once, and that without a goal it still
 * disappears. The sun tests also follow the wait that holds up the board while the clouds lift.
 */
#include <gtest/gtest.h>

#include "board/blockers/cloud_cover.h"
#include "board/blockers/ice_bears.h"
#include "engine/engine.h"
#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

// Takes the level by value and returns the changed copy. The corner is the lower left one: {7, 7}
// with width and height 2 reaches {8, 8}.
Level Iced(Level level, Cell corner, int width, int height) {
    for (Cell cell : CellsOfRectangle(corner, width, height)) level.Floor(cell, Frozen1);
    return level;
}

TEST(Bones, AreDugOutWhenTheLastOfTheirCoverIsEaten) {
    Play play(WithoutRed()
                  .Goal(Collections::BoneCookie, 2)
                  .Line("BONE 91/0/0")
                  .Floor({0, 0}, BoneCookie2)
                  .Floor({1, 0}, BoneCookie1));
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.Floor({0, 0}), BoneCookie1);
    // The bone lies under both cells. This one is eaten through first and keeps a marker state
    // until its neighbour is finished too, so nothing is collected yet.
    EXPECT_EQ(play.Floor({1, 0}), BoneCookie_CollectedState);
    EXPECT_EQ(play.Collected(Collections::BoneCookie), 0);

    MatchRed(play, {0, 0});
    EXPECT_EQ(play.Floor({1, 0}), Normal);
    EXPECT_EQ(play.Collected(Collections::BoneCookie), 1);
}

TEST(Bones, WithoutAGoalJustLeave) {
    Play play(WithoutRed().Line("BONE 91/0/0").Floor({0, 0}, BoneCookie1).Floor({1, 0}, BoneCookie1));
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.Floor({0, 0}), Normal);
    EXPECT_FALSE(FindObject("Bone(Clone)"));
}

TEST(GoldKeys, NeedAllTheirCellsThawedAndStillWinOnTheLastMove) {
    // The key needs six cells thawed, three for each match, so the second match is also the last
    // move. The key must count before the level is judged.
    Play play(Iced(WithoutRed().Goal(Collections::Key_B, 1).Moves(2), {0, 0}, 3, 2));
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.Collected(Collections::Key_B), 0);
    MatchRed(play, {0, 1});
    EXPECT_EQ(play.Collected(Collections::Key_B), 1);
    EXPECT_TRUE(play.level().isLevelEnd);
}

TEST(IceBears, LoseOneCellOfIceAStrikeAndBlockTheirCellsUntilFree) {
    Play play(WithoutRed().Goal(Collections::Big_Col_IceBear, 2).Main({0, 0}, Big_Col_IceBear));
    MatchRed(play, {2, 0});
    MatchRed(play, {2, 0});
    EXPECT_FALSE(play.board().iceBears.IceBear_IsIce({1, 0}));
    EXPECT_TRUE(play.board().iceBears.IceBear_IsIce({0, 0}));
    // The ice is gone here but the bear still holds the cell, so no piece may fall into it.
    EXPECT_EQ(play.At({1, 0}), "_");

    MatchRed(play, {2, 1});
    MatchRed(play, {0, 3});
    play.UseBooster(M_Tool_Type::Hammer, {0, 0});
    // Five strikes have landed, and the bear is still held. Only the sixth, on {0, 1}, frees it
    // and gives back its cells.
    EXPECT_EQ(play.Collected(Collections::Big_Col_IceBear), 0);
    play.UseBooster(M_Tool_Type::Hammer, {0, 1});
    EXPECT_EQ(play.Collected(Collections::Big_Col_IceBear), 1);
    EXPECT_EQ(play.Main({1, 0}), Normal);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(IceBears, WithoutAGoalJustLeave) {
    Play play(WithoutRed().Main({0, 0}, Small_Row_IceBear));
    MatchRed(play, {0, 1});
    EXPECT_EQ(play.Main({0, 0}), Normal);
    EXPECT_FALSE(FindObject("IceBear(Clone)"));
}

Level UnderClouds() {
    Level level = Iced(WithoutRed().Line("PEND 1/0/0/7/7"), {0, 0}, 2, 2);
    for (Cell cell : CellsOfRectangle({7, 7}, 2, 2)) level.Main(cell, Pending_Normal);
    return level;
}

TEST(Sun, LiftsTheCloudsOnceItsFourCellsHaveThawed) {
    Play play(UnderClouds());
    MatchRed(play, {0, 0});
    // The wait gives the clouds time to lift if two thawed cells were wrongly enough.
    play.Wait(3);
    EXPECT_EQ(play.Main({8, 8}), Pending_Normal);

    MatchRed(play, {0, 1});
    play.Wait(3);
    play.Settle();
    EXPECT_EQ(play.Main({8, 8}), Normal);
    EXPECT_FALSE(FindObject("PendItem_Cloud(Clone)"));
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Sun, ThatRunsOutOfTimeDoesNotLeaveTheBoardWaiting) {
    Play play(UnderClouds());
    // The clouds' own exits would end the wait too.
    play.board().cloudCover.StartPending();
    MatchRed(play, {0, 0});
    // The sun has to be found now, while it is still buried, because the next match sets it off.
    const Ref<Object> sun = FindObject("PendItem_Sun(Clone)");
    StartRedMatch(play, {0, 1});
    play.WaitUntil([&] { return play.board().cloudCover.isPendingSpace; });
    // Stops the sun's animation, so its end can never be reported. The sun must still go after a
    // while and end the board's wait.
    sun->Get<Skeleton>()->timeScale = 0;
    play.WaitUntil([&] { return !sun; });
    EXPECT_FALSE(play.board().cloudCover.isPendingSpace);
}

}  // namespace
}  // namespace quintaro
