/*
 * Checks gum chains, which are struck at the head but shrink from the tail, giving back what each
 * lost segment had covered. Matches beside the head or hammer blows on it drive the chain, and the
 * cells behind it show how far it has shrunk. The chain counts for its goal once, when the head
 * itself goes.
 */
#include <gtest/gtest.h>

#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

/// A chain from (3, 0) leftwards to (0, 0), which hides a block and an orange piece.
Level Chain() {
    // The numbers in the section name give the head's cell. The other segments are marked one by
    // one up to the tail.
    const std::string gum = "TATAGUM 3/0";
    return WithoutRed()
        .Goal(Collections::TataGum, 2)
        .Pieces({"3 O"})
        .Mark(gum, {3, 0}, 3)
        .Mark(gum, {2, 0}, 3)
        .Mark(gum, {1, 0}, 3)
        .Mark(gum, {0, 0}, 5);
}

TEST(Gum, LosesItsTailToEachHitOnItsHeadAndGivesBackWhatItHid) {
    Play play(Chain());
    MatchRed(play, {0, 1});
    EXPECT_EQ(play.Main({0, 0}), M_SquareState::TataGum) << "only the head takes hits";

    MatchRed(play, {4, 0});
    EXPECT_EQ(play.Main({0, 0}), Block2);
    EXPECT_EQ(play.Main({1, 0}), M_SquareState::TataGum);
    // A hammer blow on the head works like a match beside it: the tail, now at {1, 0}, goes and
    // uncovers the orange piece.
    play.UseBooster(M_Tool_Type::Hammer, {3, 0});
    EXPECT_EQ(play.At({1, 0}), "O");

    MatchRed(play, {4, 0});
    // Three of the four segments are gone, but only the fourth hit removes the head and counts the
    // chain.
    EXPECT_EQ(play.Collected(Collections::TataGum), 0);
    MatchRed(play, {4, 0});
    EXPECT_EQ(play.Collected(Collections::TataGum), 1);
    EXPECT_EQ(play.Main({3, 0}), Normal);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Gum, LosesTwoSegmentsToTwoClearsInOneTurn) {
    Play play(Chain().Pieces({". . O O .", "R . R R O"}, {1, 1}));
    // The red row in y 1 touches the head from above. The two orange pieces then fall beside the
    // one at {5, 1} and match in the same place, so the head is hit twice and {0, 0} and {1, 0}
    // are freed.
    play.Swap({1, 1}, {2, 1});
    EXPECT_EQ(play.Main({1, 0}), Normal);
    EXPECT_EQ(play.Main({2, 0}), M_SquareState::TataGum);
}

TEST(Gum, KeepsACrossingClosedUntilBothChainsHaveLeftIt) {
    const std::string gum = "TATAGUM 2/0/1/1";
    // Two chains, with heads at {2, 0} and {1, 1}, both end in {1, 0}. Each match strikes one
    // head, so the cell opens only after the second.
    Play play(WithoutRed().Mark(gum, {2, 0}, 3).Mark(gum, {1, 0}, 55).Mark(gum, {1, 1}, 2));
    MatchRed(play, {3, 0});
    EXPECT_EQ(play.Main({1, 0}), M_SquareState::TataGum);
    MatchRed(play, {0, 2});
    EXPECT_EQ(play.Main({1, 0}), Normal);
}

}  // namespace
}  // namespace quintaro
