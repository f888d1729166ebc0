/*
 * Checks which swaps the board accepts, what they cost and how touches turn into them. Most tests
 * start from the same board, where moving the red on (2, 1) down completes a row of three, and
 * tell by the moves left, the state or the reds collected whether a swap took place.
 */
#include <gtest/gtest.h>

#include "board/engine/piece_swap.h"
#include "core/save/lives.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;

Level ThreeReds() {
    return Level().Goal(Red, 10).Pieces({". . R",  //
                                         "R R ."});
}

TEST(Swap, ThatMakesAMatchClearsItScoresAndCostsAMove) {
    Play play(ThreeReds());
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Collected(Red), 3);
    EXPECT_EQ(play.Count(Red), 0);
    EXPECT_EQ(play.Score(), 3 * 2 * 10);
    EXPECT_EQ(play.Moves(), 19);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Swap, WithoutAMatchBouncesBackForFreeButStakesTheLife) {
    Play play(ThreeReds());
    EXPECT_FALSE(M_GameData::getHeartUse());
    play.StartSwap({0, 0}, {0, 1});
    EXPECT_EQ(play.State(), M_GameState::justWait);
    play.Settle();
    EXPECT_EQ(play.Row(0, 3), "R R .");
    EXPECT_EQ(play.Moves(), 20);
    EXPECT_TRUE(M_GameData::getHeartUse());
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Swap, IsRefusedByALockAndByAWall) {
    const Level walled = ThreeReds().Mark("MATRIX_CROSSWALL", {2, 1}, 3).Mark("MATRIX_CROSSWALL", {3, 1}, 4);
    for (const Level& level : {ThreeReds().Cover({2, 0}, Lock1), ThreeReds().Cover({2, 1}, Lock2), walled}) {
        Play play(level);
        play.StartSwap({2, 1}, {2, 0});
        // The state is read before anything settles: a swap that bounces back would already show
        // justWait here, so a refused one does not even begin.
        EXPECT_EQ(play.State(), M_GameState::playing);
        EXPECT_EQ(play.At({2, 1}), "R");
    }
}

TEST(Swap, NeedsADragOfMoreThanSixtyUnitsAndGoesVerticallyOnATie) {
    Play play(ThreeReds());
    const auto drag = [&](Vec2 way) {
        const Vec2 start = play.Piece({2, 1})->object()->position();
        play.game().Drag(Game::PixelOfWorld(start), Game::PixelOfWorld(start + way));
        play.Settle();
    };
    drag({0, -59});
    EXPECT_EQ(play.Moves(), 20);
    // The downward part is ahead by just 0.1, yet the piece goes down and makes the match. Going
    // right to (3, 1) would collect no reds.
    drag({70, -70.1f});
    EXPECT_EQ(play.Collected(Red), 3);
}

TEST(Swap, DoesNotFollowFromAnEarlierTap) {
    Play play(ThreeReds().Main({5, 5}, Empty));
    play.Tap({2, 1});
    // The drag starts on an empty cell. Were the tapped red still held, this downward drag would
    // move it into its match and cost a move.
    play.driver().DragCell({5, 5}, {5, 4});
    play.Settle();
    EXPECT_EQ(play.Moves(), 20);
}

TEST(Swap, DoesNotFollowFromATouchMadeWhileTheBoardWasBusy) {
    Play play(ThreeReds().Pieces({"B B .", ". . B"}, {5, 4}));
    play.StartSwap({2, 1}, {2, 0});
    const auto pixel = [&](Cell cell) { return Game::PixelOf(play.board().FloorPool[cell]->object()); };
    // The finger goes down on the blue that a move up to (7, 5) would match, but while the first
    // swap is still running. The later move must not pick that touch up, so one move is spent, not
    // two.
    Input::Post({Input::Event::Kind::Down, pixel({7, 4})});
    play.Settle();
    Input::Post({Input::Event::Kind::Move, pixel({7, 5})});
    play.Wait(1);
    EXPECT_EQ(play.Moves(), 19);
    EXPECT_EQ(play.State(), M_GameState::playing);
}

TEST(Swap, OfAPieceThatIsStillFallingLeavesItOnItsNewCell) {
    Play play(ThreeReds());
    const Ref<ItemManager> falling = play.Piece({2, 0});
    // The piece hangs 800 units above (2, 0) and falls towards it when the swap hands it the cell
    // (2, 1). A fall that still ended on (2, 0) would leave piece and cell at odds.
    falling->object()->SetLocalPosition(falling->object()->localPosition() + Vec3(0, 800, 0));
    falling->droping({{2, 0}}, false);
    EXPECT_TRUE(play.board().swap.SwapItemByIndex({2, 1}, {2, 0}));
    play.Settle();
    EXPECT_EQ(FindBoardFault(), "");
}

}  // namespace
}  // namespace quintaro
