/*
 * Follows gophers that show in one hole at a time, get ready after some turns and then give way to
 * another. Turns are passed or spent on red matches, and StateAt reads the gopher's stage at a
 * hole. A lock or a hidden area over the hole changes how those turns count.
 */
#include <gtest/gtest.h>

#include "board/blockers/gopher_view.h"
#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

using GopherState = GopherCandyManager::State;

// Three holes at x 0, 4 and 8, of which only the first starts with a gopher.
Level Meadow() {
    return WithoutRed().Goal(Collections::GopherCandy, 9).Line("GOPHERCANDY 1/3/2").Pieces({"211 . . . 210 . . . 210"});
}

GopherState StateAt(const Play& play, Cell cell) {
    return play.Piece(cell)->Get<GopherCandyManager>()->state();
}

TEST(GopherHoles, ShowAGopherThatGetsReadyAndThenMakesWayForANewOne) {
    Play play(Meadow());
    play.PassTurn();
    EXPECT_EQ(StateAt(play, {0, 0}), GopherState::Apear);
    play.PassTurn();
    EXPECT_EQ(StateAt(play, {0, 0}), GopherState::ReadyToRun);
    play.PassTurn();
    // Which hole comes next is left open. The test only rules out that the old gopher is still
    // waiting, and the count of 1 shows that there is exactly one gopher.
    EXPECT_NE(StateAt(play, {0, 0}), GopherState::ReadyToRun);
    EXPECT_EQ(play.Count(M_ItemType::GopherBaseCandy), 1);
}

TEST(GopherHoles, GiveUpOnlyAGopherThatShowsAndDrawAnewAfterTheLast) {
    Play play(Meadow());
    // This match lies above the empty hole at {4, 0}, which has nothing to give.
    MatchRed(play, {3, 1});
    EXPECT_EQ(play.Collected(Collections::GopherCandy), 0);
    MatchRed(play, {0, 1});
    EXPECT_EQ(play.Collected(Collections::GopherCandy), 1);
    EXPECT_EQ(play.Count(M_ItemType::GopherBaseCandy), 1);
}

TEST(GopherHoles, UnderALockKeepTheirGopherWhichCountsAsShown) {
    Play play(Meadow().Cover({0, 0}, Lock2));
    MatchRed(play, {0, 1});
    play.PassTurn();
    play.PassTurn();
    EXPECT_EQ(play.Collected(Collections::GopherCandy), 0);
    // Three turns have gone by, enough for a free gopher to get ready and leave. This one has not
    // advanced, and no second one shows elsewhere.
    EXPECT_EQ(StateAt(play, {0, 0}), GopherState::Apear);
    EXPECT_EQ(play.Count(M_ItemType::GopherBaseCandy), 1);
}

TEST(GopherHoles, InAHiddenAreaGiveTheirGopherItsFullTimeOnceItOpens) {
    Play play(WithoutRed().Line("GOPHERCANDY 1/4/3").Line("EXTEND 0/0/4/3").Main({0, 0}, "311_1"));
    play.PassTurn();
    play.PassTurn();
    MatchRed(play, {4, 4});
    play.Wait(1);
    play.PassTurn();
    play.PassTurn();
    // The two turns spent hidden do not count. Two turns after the opening the gopher still only
    // shows, and the third makes it ready.
    EXPECT_EQ(StateAt(play, {0, 0}), GopherState::Apear);
    play.PassTurn();
    EXPECT_EQ(StateAt(play, {0, 0}), GopherState::ReadyToRun);
}

}  // namespace
}  // namespace quintaro
