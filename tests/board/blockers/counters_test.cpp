/*
 * Exercises mechanisms that count what is cleared: a collector that fills and then jumps, gifts
 * that grow in value, and hidden areas that open at a given number. MatchRed supplies three pieces
 * at a time, so the tests can stop just short of a limit or pass it. An armed collector puts the
 * game into a state of its own, where play goes on only after another tap; those steps wait for a
 * fixed time instead of settling.
 */
#include <gtest/gtest.h>

#include "board/blockers/accumulating_gift_view.h"
#include "board/blockers/extension_counter.h"
#include "board/blockers/jump_collector_view.h"
#include "engine/engine.h"
#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

// The collector stands at {0, 0} and needs five red pieces. Orange is only the goal of the level.
Level WithCollector() {
    return WithoutRed().Goal(Orange, 20).Line("JUMPTL 0/0/4/5");
}

// Two matches give six pieces, enough for the five needed. They are made high up, away from the
// bottom row that the tests set up.
void Fill(Play& play) {
    MatchRed(play, {4, 6});
    MatchRed(play, {4, 6});
    play.Wait(1);
}

/// Taps without settling, for an armed collector waits for the player in a state of its own.
void TapAndWait(Play& play, Cell cell, float seconds) {
    play.driver().TapCell(cell);
    play.Wait(seconds);
}

TEST(JumpCollector, FillsThenJumpsWhereThePlayerTapsAndClearsAround) {
    Play play(WithCollector().Pieces({"O 2 O . O"}, {3, 0}));
    const Ref<quintaro::JumpTL> hat = play.Piece({0, 0})->Get<quintaro::JumpTL>();
    TapAndWait(play, {0, 0}, 1);
    EXPECT_EQ(play.State(), M_GameState::playing) << "it is empty";

    Fill(play);
    // Read after filling, since the matches cost moves and the jump itself must not.
    const int moves = play.Moves();
    TapAndWait(play, {0, 0}, 1);
    play.Tap({4, 0});
    // The landing at {4, 0} clears the orange pieces on both sides, at {3, 0} and {5, 0}. The one
    // at {7, 0} is out of reach.
    EXPECT_EQ(play.Collected(Orange), 2);
    EXPECT_EQ(hat->cell(), (Cell{4, 0}));
    EXPECT_EQ(play.Main({4, 0}), M_SquareState::JumpTL);
    EXPECT_EQ(play.Main({0, 0}), Normal);
    EXPECT_EQ(hat->stillNeeded(), 5);
    EXPECT_EQ(play.Moves(), moves);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(JumpCollector, CountsTheBlockersOfItsKind) {
    Play play(WithoutRed().Line("JUMPTL 8/0/64/5").Main({0, 0}, Stone_R).Main({1, 0}, Stone_G).Main({2, 0}, Stone_R));
    MatchRed(play, {0, 1});
    play.Wait(1);
    // The red match breaks the two red stones and spares the green one, so 5 - 2 = 3 are still
    // needed.
    EXPECT_EQ(play.Piece({8, 0})->Get<quintaro::JumpTL>()->stillNeeded(), 3);
}

TEST(JumpCollector, RefusesWhatOneBlastWouldNotClearAndCanBePutBack) {
    Play play(WithCollector().Main({2, 0}, Block2).Cover({8, 0}, Lock1));
    Fill(play);
    TapAndWait(play, {0, 0}, 1);
    TapAndWait(play, {2, 0}, 0.1f);
    TapAndWait(play, {8, 0}, 0.1f);
    // Neither a block with two levels nor a locked piece is accepted as a landing place, and the
    // collector keeps waiting for another choice.
    EXPECT_EQ(play.State(), M_GameState::waitToJumpTL);

    TapAndWait(play, {0, 0}, 0.05f);
    TapAndWait(play, {4, 4}, 2);  // too late: it is being put back
    EXPECT_EQ(play.State(), M_GameState::playing);
    // Being put back costs nothing: the collector is still full and can be used again.
    EXPECT_TRUE(play.Piece({0, 0})->Get<quintaro::JumpTL>()->IsReady());
}

TEST(AccumulatingGift, GrowsOnceAMatchAndPaysItsNumberAtEveryDirectHit) {
    Play play(WithoutRed().Goal(Collections::AccBottle_Item, 50).Main({1, 0}, AccSantaGift1));
    MatchRed(play, {0, 1});
    MatchRed(play, {2, 0});
    // Each match beside the gift adds one to its number but pays nothing.
    EXPECT_EQ(play.Piece({1, 0})->Get<AccSantaGift>()->value(), 3);
    EXPECT_EQ(play.Collected(Collections::AccBottle_Item), 0);

    play.UseBooster(M_Tool_Type::Hammer, {1, 0});
    play.UseBooster(M_Tool_Type::Hammer, {1, 0});
    play.Wait(1);
    play.Settle();
    // Each hammer blow pays the full 3, and the number is not used up, so two blows give 6.
    EXPECT_EQ(play.Collected(Collections::AccBottle_Item), 6);
}

TEST(AccumulatingGift, OfTheSecondKindPaysForAMatchBesideIt) {
    Play play(WithoutRed().Goal(Collections::AccBottle_Item, 1).Moves(1).Main({1, 0}, AccSantaGift2));
    MatchRed(play, {0, 1});
    EXPECT_TRUE(play.level().isLevelEnd);
}

TEST(ExtensionAreas, OpenOneAfterTheOtherAsTheirColourIsCleared) {
    Play play(WithoutRed().Line("EXTEND 0/0/4/4/8/0/4/3").Pieces({"101_1 103_1 . . . . . 101_2 101_2"}));
    MatchRed(play, {3, 4});
    // The first area needs four pieces, and one match gives three. The second area needs three but
    // does not open until the first has.
    EXPECT_EQ(play.Main({0, 0}), Pending_Normal);

    MatchRed(play, {3, 4});
    EXPECT_EQ(play.Main({0, 0}), Normal);
    EXPECT_EQ(play.Main({1, 0}), Block2);
    EXPECT_EQ(play.Main({8, 0}), Pending_Normal);

    MatchRed(play, {3, 4});
    play.Wait(1);
    EXPECT_EQ(play.Main({8, 0}), Normal);
    EXPECT_FALSE(FindComponent<ExtendBombManager>());
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(ExtensionAreas, ReleaseTheMechanismsThatTheyHid) {
    Play play(WithoutRed()
                  .Goal(Collections::Jam, 9)
                  .Line("EXTEND 0/0/4/3")
                  .Line("JUMPTL 1/0/4/5")
                  .Line("GOPHERCANDY 1")
                  .Pieces({"320_1 101_1 311_1 174_1 101_1 101_1"})
                  .Floor({5, 0}, Jam_B));
    // Jam under a hidden area counts from the start, so opening the area must not count it a
    // second time.
    EXPECT_EQ(play.Collected(Collections::Jam), 1);
    MatchRed(play, {3, 4});
    play.Wait(1);

    using Kind = M_ItemType;
    // The types expected from x 0 to 4. The ice block also fills x 4, next to the cell where it is
    // listed.
    const std::array released{Kind::AccSantaGift1, Kind::JumpTL, Kind::GopherBaseCandy, Kind::IceBlock, Kind::IceBlock};
    for (int x = 0; x < SizeOf(released); ++x) EXPECT_EQ(play.Piece({x, 0})->ItemType, released[x]) << x;
    EXPECT_EQ(play.Floor({5, 0}), Jam_B);
    EXPECT_EQ(play.Collected(Collections::Jam), 1);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(ExtensionAreas, CountPiecesThatFlyToAGoalAndMatchesThatMakeASpecial) {
    Play play(
        WithoutRed().Goal(Red, 50).Line("EXTEND 0/0/4/4").Main({0, 0}, "101_1").Pieces({". . R .", "R R . R"}, {1, 6}));
    // Completes a row of four in which one piece turns into a special. The area needs exactly
    // four, so it opens only if that piece counts as well.
    play.Swap({3, 7}, {3, 6});
    EXPECT_EQ(play.Main({0, 0}), Normal);
}

}  // namespace
}  // namespace quintaro
