/*
 * Checks walls on the edges between cells, which stop swaps, falls and diagonal slides without
 * taking up a cell. The first two tests play a swap and look at the pieces; the last asks the wall
 * manager directly about the cells around one corner.
 */
#include <gtest/gtest.h>

#include "board/blockers/cross_walls.h"
#include "support/hits.h"

namespace quintaro {
namespace {

constexpr const char* kWalls = "MATRIX_CROSSWALL";

/// Closes the bottom edge of `cell`, at both its ends.
Level& WallBelow(Level& level, Cell cell) {
    // Changes the caller's level in place and returns the same object, so that the call can be
    // passed straight to Play.
    return level.Mark(kWalls, cell, 3).Mark(kWalls, cell + Cell{1, 0}, 4);
}

TEST(CrossWalls, ForbidTheSwapAcrossThem) {
    Level level = BlockerLevel().Pieces({". . R", "R R ."});
    Play play(WallBelow(level, {2, 1}));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.At({2, 1}), "R");
    // Without the wall the swap would complete a red row at the bottom. It is refused, and no move
    // is spent.
    EXPECT_EQ(play.Moves(), 20);
}

TEST(CrossWalls, HoldUpThePiecesAboveThem) {
    Level level = BlockerLevel().Pieces({"G . R", "R R ."});
    Play play(WallBelow(level, {0, 1}));
    play.Swap({2, 1}, {2, 0});
    // The bottom row is cleared, but the green piece rests on the wall. The gap beneath it is
    // filled diagonally instead.
    EXPECT_EQ(play.At({0, 1}), "G");
    EXPECT_TRUE(play.Piece({0, 0})) << "a piece slips in from the side";
}

TEST(CrossWalls, CloseACornerToSwapsAndSlides) {
    // The left and bottom edges of cell (4, 4).
    Play play(BlockerLevel().Mark(kWalls, {4, 4}, 7).Mark(kWalls, {4, 5}, 1).Mark(kWalls, {5, 4}, 4));
    const CrossWallBlockManager& walls = CrossWallBlockManager::Instance();
    EXPECT_FALSE(walls.CheckTwoItemsCanSwap({3, 4}, {4, 4}));
    EXPECT_FALSE(walls.CheckTwoItemsCanSwap({4, 4}, {4, 3}));
    EXPECT_TRUE(walls.CheckTwoItemsCanSwap({4, 4}, {5, 4}));
    EXPECT_FALSE(walls.CanTwoDiagonalItemReach({4, 4}, {3, 3}));
    // Going right first and then down avoids both closed edges, so this slide is allowed although
    // the bottom edge is shut.
    EXPECT_TRUE(walls.CanTwoDiagonalItemReach({4, 4}, {5, 3}));
    EXPECT_FALSE(walls.CheckTwoItemsAngle({4, 4}, {3, 3}));
    // The order of the cells matters here: the same pair is refused when asked from {4, 4}.
    EXPECT_TRUE(walls.CheckTwoItemsAngle({3, 3}, {4, 4}));
    // Row 9 lies just above the board, where the question must still be answered, and with yes.
    EXPECT_TRUE(walls.CheckCanGoDown({4, 9}));
}

}  // namespace
}  // namespace quintaro
