/*
 * Checks the movements that change or rearrange pieces: the rise of a new special, ripples,
 * shuffles, blessings and thrown pieces. The board's grid can be up to date while the pieces are
 * still in the air, so the shuffle tests look at the grid first and at positions only after a
 * longer wait. A shuffle is started by hand in two steps, first the waitToReset state and then the
 * call that moves the pieces.
 */
#include <gtest/gtest.h>

#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_creation.h"
#include "board/effects/rescue_pattern.h"
#include "board/effects/ripple.h"
#include "board/effects/shuffle.h"
#include "board/engine/match_finder.h"
#include "board/engine/move_search.h"
#include "board/model/geometry.h"
#include "support/hits.h"

namespace quintaro {
namespace {

// Compares three things for each piece: its place in the pool, the cell it stores itself, and
// where it is drawn. Empty cells are passed over.
void ExpectEveryPieceAtRestOnItsCell(Play& play) {
    for (const Cell cell : kCellsByRow) {
        const Ref<ItemManager> piece = play.Piece(cell);
        if (!piece) continue;
        EXPECT_EQ(piece->cell, cell);
        EXPECT_EQ(Vec2(piece->object()->localPosition()), IndexToPixel(cell)) << cell.x << ", " << cell.y;
    }
}

TEST(Convergence, HoldsTheRefillUntilTheNewSpecialHasRisenAndLeavesItOnItsCell) {
    Play play(BlockerLevel().Pieces({". . R .", "R R . R"}));
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.board().explosionCount() > 0; });
    int lowest = 0;
    // The condition stores the count it stops at. A hold given back once too often would show here
    // as a negative number, which a plain wait for zero would hide.
    const float held = play.WaitUntil([&] { return (lowest = play.board().explosionCount()) <= 0; });
    EXPECT_GE(held, 0.38f);
    EXPECT_EQ(lowest, 0);
    play.Wait(2);
    EXPECT_EQ(play.board().explosionCount(), 0);
    EXPECT_EQ(play.At({2, 0}), "R|");
    ExpectEveryPieceAtRestOnItsCell(play);
}

TEST(Ripple, RunsAlongAClearedColumnAndThreeCellsToEitherSide) {
    Play play(BlockerLevel());
    for (const Ref<ItemManager> piece : play.board().ItemPool) piece->AnimState = M_ItemAnimState::stay;
    play.Piece({5, 5})->AnimState = M_ItemAnimState::drop;
    // The blast is centred on (4, 4) and clears a column, so only the distance in x matters:
    // column 7 is 3 away and waves even in row 0, column 8 is 4 away and stays. The falling piece
    // is within reach but keeps its state.
    play.board().effects().ripple.Explosion({{Vec2(4, 4), 3}}, ExplosionCode::Column);
    EXPECT_EQ(play.Piece({7, 0})->AnimState, M_ItemAnimState::wave);
    EXPECT_EQ(play.Piece({8, 4})->AnimState, M_ItemAnimState::stay);
    EXPECT_EQ(play.Piece({5, 5})->AnimState, M_ItemAnimState::drop);
}

TEST(Shuffle, MovesOnlyFreeOrdinaryPiecesAndLeavesAMove) {
    Play play(Level().WithChance().Pieces({"R+ 2 G"}).Cover({2, 0}, M_SquareState::Lock2));
    const Grid<Ref<ItemManager>> before = play.board().ItemPool;
    play.board().ChangeState(M_GameState::waitToReset);
    play.board().effects().shuffle.ResetAllItemsPosition();
    play.Wait(0.5f);
    // The extra brackets keep the macro from splitting its arguments at the comma inside the
    // braces.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(play.Piece({x, 0}), (before[{x, 0}]));
    EXPECT_NE(play.board().ItemPool, before);
    // A move is a list of at least three cells, so a size above 2 means that one was found.
    EXPECT_GT(play.board().finder().moves.findNextMove().size(), 2u);
    play.Settle();
    play.Wait(2);
    ExpectEveryPieceAtRestOnItsCell(play);
}

TEST(Shuffle, LaysAMoveOutWhenChanceFindsNoneAndGivesUpWhenThereCanBeNone) {
    for (const bool hasTrio : {true, false}) {
        // A single row with no move; only three reds could ever make one.
        Play play(Level().WithChance().Size(9, 1).Pieces({"R R G R Y Y B B V"}));
        play.Redraw({hasTrio ? "R G Y B R G Y B R" : "R G Y B R G Y B V"});
        const Grid<Ref<ItemManager>> before = play.board().ItemPool;
        play.board().ChangeState(M_GameState::waitToReset);
        play.board().effects().shuffle.ResetAllItemsPosition();
        play.Wait(0.4f);
        // A shuffle may also leave a finished match, which counts as a way on just like a move.
        // Giving up has to leave each piece where it was.
        EXPECT_EQ(play.board().finder().moves.findNextMove().size() > 2 || play.board().finder().HasMatch(), hasTrio);
        EXPECT_EQ(play.board().ItemPool == before, !hasTrio);
    }
}

TEST(Shuffle, RescuesWithAGapInALineOrABendWithoutItsCorner) {
    // The middle cell may be (1, 0) or (2, 0), as either leaves one gap, so only the ends are
    // checked.
    const CellList gap = FindRescuePattern({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_EQ(gap.front(), (Cell{0, 0}));
    EXPECT_EQ(gap.back(), (Cell{3, 0}));
    // Three in a row would already be a match. With the corner left out, moving the piece on (0,
    // 1) down to (0, 0) completes the line.
    EXPECT_EQ(FindRescuePattern({{0, 0}, {1, 0}, {2, 0}, {0, 1}}), (CellList{{1, 0}, {2, 0}, {0, 1}}));
    EXPECT_TRUE(FindRescuePattern({{0, 0}, {1, 0}, {5, 5}, {7, 7}}).empty());
}

TEST(Shuffle, LetsGoOfAPieceThatAnotherTakesOverInItsFlight) {
    Play play(Level().WithChance().Pieces({"R R G R"}));
    play.board().ChangeState(M_GameState::waitToReset);
    play.board().effects().shuffle.ResetAllItemsPosition();
    // Every piece is in the air until at least a second after the start.
    play.Wait(0.9f);
    const Ref<ItemManager> taken = play.Piece({0, 0});
    const int order = taken->m_itemTransform->order();
    taken->DropKill();
    EXPECT_LT(taken->m_itemTransform->order(), order) << "taking it over puts it down";
    // As a flier that picks it up does.
    constexpr int kFlierOrder = 900;
    taken->SetItemLayer(kFlierOrder);
    tween::Rotate(taken->object(), 0, 0.5f);
    play.Wait(1);
    EXPECT_EQ(taken->m_itemTransform->order(), kFlierOrder);
    // The remainder is taken to the nearest full turn, so 359.9999 degrees also counts as upright.
    EXPECT_NEAR(std::remainder(taken->object()->angle(), 360.0f), 0, 1e-3);
}

TEST(Blessing, ReachesOnlyTheGoalPiecesThatThereAre) {
    Play play(BlockerLevel().Goal(Red, 99).Pieces({"R G R"}));
    PieceCreation& creation = play.board().effects().creation;
    // Five pieces are asked for but the goal colour has fewer, and the surplus must not go to
    // other colours, which keep a power of 1.
    creation.StartRoutine(creation.BlessItem(5));
    play.Wait(2);
    for (const Ref<ItemManager> piece : play.board().ItemPool) {
        EXPECT_TRUE(piece->m_Color == Red ? Between(piece->m_Power, 3, 5) : piece->m_Power == 1);
    }
}

TEST(ThrownPieces, ClearThoseTheyLandOn) {
    Play play(BlockerLevel().Goal(Green, 99).Pieces({"G . . G"}));
    play.board().effects().creation.tryPC({{0, 0}}, Red, {0, 900});
    // The two calls put a red on each green by different routes, and both greens must be credited
    // as collected.
    play.board().effects().creation.ChangeItem({3, 0}, Red);
    play.Wait(3);
    EXPECT_EQ(play.Row(0, 4), "R . . R");
    EXPECT_EQ(play.Collected(Green), 2);
    ExpectEveryPieceAtRestOnItsCell(play);
}

}  // namespace
}  // namespace quintaro
