/*
 * Clears pieces on scripted boards and checks which floor cells the jam then covers. Each test
 * lays jam in the level, sets off a match, special or booster over it, and reads the floor or the
 * count of jam collected once the board has come to rest.
 */
#include <gtest/gtest.h>

#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

// Jam laid with the level already counts as 1. The match on x 0 to 2 adds two cells and the one on
// x 1 to 3 only (3, 0), which makes 4.
TEST(JamFloor, SpreadsOverAMatchThatTouchesItAndCountsEachCellOnce) {
    Play play(WithoutRed().Goal(Collections::Jam, 50).Floor({0, 0}, M_SquareState::Jam));
    EXPECT_EQ(play.Collected(Collections::Jam), 1);

    MatchRed(play, {4, 0});
    EXPECT_EQ(play.Collected(Collections::Jam), 1) << "a match elsewhere spreads nothing";
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.Floor({2, 0}), M_SquareState::Jam);
    MatchRed(play, {1, 0});
    EXPECT_EQ(play.Collected(Collections::Jam), 4);
}

TEST(JamFloor, OfAColourIsCarriedOnOnlyByThatColour) {
    Play play(WithoutRed().Floor({0, 0}, Jam_B).Floor({4, 0}, Jam_R));
    MatchRed(play, {0, 0});
    MatchRed(play, {4, 0});
    EXPECT_EQ(play.Floor({1, 0}), Normal);
    EXPECT_EQ(play.Floor({6, 0}), Jam_R);
}

TEST(JamFloor, RunsAlongAStripeUntilAnotherFloorStopsIt) {
    Play play(WithoutRed().Pieces({". . R", "R| R ."}).Floor({0, 0}, Jam_R).Floor({0, 4}, Frozen2));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Floor({0, 3}), Jam_R);
    EXPECT_EQ(play.Floor({0, 4}), Frozen1);
    EXPECT_EQ(play.Floor({0, 5}), Normal);
}

TEST(JamFloor, FollowsTheBroomAndTheCapButNotTheHammer) {
    // The cap joins the two reds, so jam reaches (5, 8). The broom covers a row and a column of
    // nine that share one cell, hence 17.
    Play play(WithoutRed().Goal(Collections::Jam, 80).Pieces({"R . . R"}, {2, 8}).Floor({2, 8}, M_SquareState::Jam));
    play.UseBooster(M_Tool_Type::MagicCap, {2, 8});
    EXPECT_EQ(play.Floor({5, 8}), M_SquareState::Jam);
    play.UseBooster(M_Tool_Type::Hammer, {2, 8});
    EXPECT_EQ(play.Collected(Collections::Jam), 2);
    play.UseBooster(M_Tool_Type::FlyBroom, {2, 8});
    EXPECT_EQ(play.Collected(Collections::Jam), 17);
}

TEST(JamFloor, JumpsToEveryPieceThatAFiveClears) {
    // The jam may lie under either of the two swapped pieces.
    for (const Cell jam : {Cell{0, 0}, Cell{1, 0}}) {
        Play play(WithoutRed().Pieces({"* R"}).Pieces({"R . R"}, {4, 6}).Floor(jam, Jam_R).Floor({6, 6}, Frozen2));
        play.Swap({1, 0}, {0, 0});
        EXPECT_EQ(play.Floor({4, 6}), Jam_R);
        EXPECT_EQ(play.Floor({5, 6}), Normal);
        EXPECT_EQ(play.Floor({6, 6}), Frozen1);
    }
}

}  // namespace
}  // namespace quintaro
