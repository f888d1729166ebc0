/*
 * Uses each booster on a small scripted board and checks goals, score, moves and game state. A
 * booster that finds a valid target acts without costing a move, so the count stays at 20. One
 * that is refused, or that still waits for a second piece, leaves the game in useTools.
 */
#include "board/engine/board_boosters.h"

#include <gtest/gtest.h>

#include "support/play.h"

namespace quintaro {
namespace {

using enum M_Tool_Type;
using State = M_SquareState;

TEST(BoardBoosters, TheHammerClearsOneCellWithoutAMove) {
    Play play(Level().Goal(Red, 9).Pieces({"R . . . 4"}));
    play.UseBooster(Hammer, {0, 0});
    play.UseBooster(Hammer, {4, 0});
    EXPECT_EQ(play.Collected(Red), 1);
    EXPECT_EQ(play.Main({4, 0}), State::Block2);
    EXPECT_EQ(play.Moves(), 20);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(BoardBoosters, TheBroomSweepsARowAndAColumnButSparesCollectables) {
    // The broom crosses row 5 with column 3, so the red at (4, 0) is out of its reach and three
    // are collected. The score counts 16 pieces: 9 + 9 - 1 cells less the collectable.
    Play play(Level()
                  .Goal(Red, 9)
                  .Goal(Collections::Specail_P, 1)
                  .Pieces({"R . . . 15 . . . R"}, {0, 5})
                  .Pieces({"R R"}, {3, 0}));
    play.UseBooster(FlyBroom, {3, 5});
    EXPECT_EQ(play.Collected(Red), 3);
    EXPECT_EQ(play.At({4, 5}), "6");
    EXPECT_EQ(play.Score(), 16 * 15 * 10);
}

TEST(BoardBoosters, TheCapClearsAColourAndPassesASpecialOn) {
    // A plain target scores 100 for each of the three reds. A special one makes the other reds
    // count like itself, at 600 each.
    for (const auto& [target, points] : {std::pair{"R", 3 * 100}, {"R+", 3 * 600}}) {
        Play play(Level().Goal(Red, 9).Pieces({target}, {1, 1}).Pieces({"R"}, {4, 4}).Pieces({"R"}, {7, 7}));
        play.UseBooster(MagicCap, {1, 1});
        EXPECT_EQ(play.Collected(Red), 3) << target;
        EXPECT_EQ(play.Score(), points) << target;
        EXPECT_EQ(FindBoardFault(), "") << target;
    }
}

TEST(BoardBoosters, StayArmedWhenTheirTargetIsRefused) {
    for (const auto& [kind, cell] : {std::pair{Hammer, Cell{0, 4}}, {MagicCap, {1, 4}}, {ExchangeItems, {2, 4}}}) {
        Play play(Level().Goal(Collections::Specail_P, 1).Pieces({"15 2 R+"}, {0, 4}));
        play.UseBooster(kind, cell);
        EXPECT_EQ(play.State(), M_GameState::useTools) << Num(kind);
    }
}

TEST(BoardBoosters, TheExchangeSwapsAnyTwoPiecesAndClearsWhatThatMatches) {
    // The blue goes to (7, 7) and the red from there completes x 0 to 2. The first piece stays
    // chosen when it is tapped again.
    Play play(Level().Goal(Red, 9).Pieces({"R R B"}).Pieces({"R"}, {7, 7}));
    play.UseBooster(ExchangeItems, {2, 0});
    play.Tap({2, 0});
    EXPECT_EQ(play.State(), M_GameState::useTools) << "the same piece twice";
    play.Tap({7, 7});
    EXPECT_EQ(play.At({7, 7}), "B");
    EXPECT_EQ(play.Collected(Red), 3);
    EXPECT_EQ(play.Moves(), 20);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(BoardBoosters, TheMirrorShufflesTheBoard) {
    Play play{Level()};
    // This is a copy of the grid, taken so that the references can be compared cell by cell after
    // the shuffle.
    const Grid<Ref<ItemManager>> before = play.board().ItemPool;
    play.UseBooster(ResetAllItems, {4, 4});
    EXPECT_NE(play.board().ItemPool, before);
    EXPECT_EQ(play.State(), M_GameState::playing);
    EXPECT_EQ(FindBoardFault(), "");
}

}  // namespace
}  // namespace quintaro
