/*
 * Plays short moves on drawn boards and checks how pieces fall, slip, pass portals and are
 * replaced. In a drawing the last string is the bottom row, and a cell is given as column, then
 * row. Most tests make one swap that clears three reds, let the board settle, then read cells,
 * counters and the board's fault text.
 */
#include <gtest/gtest.h>

#include "board/engine/fall_paths.h"
#include "board/engine/piece_factory.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(Falling, MakesCascadesThatScoreButCostNoMove) {
    Play play(Level().Goal(Blue, 9).Pieces({". . B B .",  //
                                            "R . R R B"}));
    // The reds clear at columns 1 to 3; the two blues drop beside the one at column 4 and clear as
    // well.
    play.Swap({0, 0}, {1, 0});
    EXPECT_EQ(play.Collected(Blue), 3);
    EXPECT_EQ(play.Score(), 60 + 60);
    EXPECT_EQ(play.Moves(), 19);
}

TEST(Falling, PathsGoStraightThenSlipLeftBeforeRight) {
    Play play(Level()
                  .Pieces({"# . #",  //
                           ". 2 .",  //
                           ". . ."},
                          {3, 0})
                  .Main({3, 2}, Block1)
                  .Main({5, 2}, Block1));
    const auto empty = [&](std::initializer_list<Cell> cells) {
        for (Cell cell : cells) play.board().ItemPool[cell] = nullptr;
    };
    const FallPaths& paths = play.board().paths;
    empty({{5, 1}, {5, 0}});
    // The cell straight below is occupied and so is the left one, which leaves the slip to the
    // right.
    EXPECT_EQ(paths.GetMovePath({4, 2}), (FallSegment{{5, 1}, {5, 0}}));
    EXPECT_TRUE(paths.GetMovePath({4, 2}, true).empty());
    empty({{3, 1}, {4, 0}});
    // Left now wins over the right side, which is still open. From (3, 1) the cell below is
    // filled, so the path goes on diagonally to (4, 0).
    EXPECT_EQ(paths.GetMovePath({4, 2}), (FallSegment{{3, 1}, {4, 0}}));
    empty({{2, 0}});
    EXPECT_FALSE(paths.checkCanSlip({2, 0})) << "the piece above will fill it";
}

TEST(Falling, FillsCellsUnderARoofFromTheSideAndLeavesSealedOnesEmpty) {
    Play play(Level().Pieces({"# # # # .",  //
                              ". . . . .",  //
                              ". . R . .",  //
                              "R R . . ."}));
    play.Swap({2, 1}, {2, 0});
    // Cells 0 to 2 have roof above and on both upper diagonals. Cell 3 can be fed from (4, 3), so
    // it is full.
    EXPECT_EQ(play.Row(2, 4), "_ _ _ .");
    EXPECT_EQ(play.Row(1, 4), ". . . .");
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Falling, BringsThePrescribedPiecesFirst) {
    Play play(Level().Pieces({"R .", "R .", ". R"}).Drops(0, "B B+"));
    play.Swap({1, 0}, {0, 0});
    // Three cleared cells leave rows 6 to 8 to fill, and the first prescribed piece lands lowest.
    // The list is then used up, so the third is an ordinary draw.
    EXPECT_EQ(play.At({0, 6}) + play.At({0, 7}) + play.At({0, 8}), "BB+.");
}

// The shared id ties the two ends together: id 1 writes 1001 at the entrance and 2001 at the exit.
Level WithPortal(Level level, int id, Cell entrance, Cell exit) {
    return level.Mark("PASSDOOR", entrance, 1000 + id).Mark("PASSDOOR", exit, 2000 + id);
}

TEST(Falling, GoesThroughPortals) {
    Play play(WithPortal(Level().Pieces({"R . . . .", "R . . . .", ". R . . B"}), 1, {4, 0}, {0, 8}));
    play.Swap({1, 0}, {0, 0});
    // The blue rests on the entrance, comes out at the top of column 0 and falls to the lowest
    // gap.
    EXPECT_EQ(play.At({0, 6}), "B");
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Falling, EndsEvenWhenPortalsFormARing) {
    // The bottom of column 0 leads back to its own top, so a fall that simply followed the portal
    // would never finish.
    Play play(WithPortal(Level().Pieces({"R .", "R .", ". R"}), 1, {0, 0}, {0, 8}));
    play.Swap({1, 0}, {0, 0});
    EXPECT_EQ(play.State(), M_GameState::playing);
}

TEST(Falling, KeepsThePieceOnAnEntranceWhoseExitIsWalled) {
    const Level level = Level().Pieces({"R . . . .", "R . . . .", ". R . . B"});
    Play play(
        WithPortal(level, 1, {4, 0}, {0, 8}).Mark("MATRIX_CROSSWALL", {0, 9}, 3).Mark("MATRIX_CROSSWALL", {1, 9}, 4));
    play.Swap({1, 0}, {0, 0});
    // Board, portal and swap are those of the portal test above; the wall marks alone keep the
    // blue in place.
    EXPECT_EQ(play.At({4, 0}), "B");
}

TEST(Falling, AMachineBehindAWallMakesNothing) {
    Play play(Level()
                  .Pieces({"R .", "R .", ". R"})
                  .Main({0, 8}, Empty)
                  .Line("MOD_IM 1023/1/0/8")
                  .Mark("MATRIX_CROSSWALL", {0, 8}, 3)
                  .Mark("MATRIX_CROSSWALL", {1, 8}, 4));
    play.Swap({1, 0}, {0, 0});
    EXPECT_EQ(play.Count(M_ItemType::CrossMarch), 0);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Falling, AMachineOfCollectablesStillFillsItsEmptyColumn) {
    Play play(Level().Goal(Collections::Specail_P, 50).Line("MOD_IM 15/1/0/3").Pieces({"# .", "R .", "R .", ". R"}));
    play.Swap({1, 0}, {0, 0});
    EXPECT_EQ(play.Collected(Collections::Specail_P), 1);
    // Once the collectable has left through the bottom cell, that cell must be filled again and
    // not stay empty.
    EXPECT_EQ(play.Row(0, 1), ".");
}

TEST(Collectables, LeaveWhenTheyFallOrAreSwappedOntoAnExit) {
    Play play(Level()
                  .Goal(Collections::Specail_P, 3)
                  .Pieces({"15 . . . .", "R . . . .", "R . . . .", ". R . . ."})
                  .Pieces({"B 15 B", ". B ."}, {4, 0})
                  .Pieces({"B"}, {7, 1}));
    play.Swap({1, 0}, {0, 0});
    EXPECT_EQ(play.Collected(Collections::Specail_P), 1);
    // The collectable lands on its exit by the swap itself, while the blue that goes up completes
    // a row of four.
    play.Swap({5, 1}, {5, 0});
    EXPECT_EQ(play.Collected(Collections::Specail_P), 2);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Collectables, AreOnlyMadeForSlotsThatStillNeedThem) {
    Play play(Level().Goal(Red, 5).Goal(Collections::Specail_P, 20).Goal(Collections::CookieClown, 20));
    LevelManager& level = play.level();
    for (int draw = 0; draw < 400; ++draw) {
        // Clearing the count of collectables in play before each draw keeps it from holding back
        // the next one.
        level.m_specailItemInGame = 0;
        Destroy(play.board().factory.DrawNewPiece(0, true)->object());
    }
    // Exactly zero means that the 400 draws neither fell short of the goals nor went past them.
    EXPECT_EQ(level.SpecialNeeds, (std::array{0, 0, 0}));
}

TEST(Products, AreMadeByTheirIds) {
    Play play(Level().Colours({Green, Yellow, Violet}));
    const auto make = [&](int id) {
        const Ref<ItemManager> piece = play.board().factory.ItemMachineCreateItem(id);
        return piece ? PieceToken(*piece) : "none";
    };
    const std::pair<int, const char*> cases[] = {
        {1004, "R"}, {1010, "*"}, {1024, "R+"}, {1033, "B-"}, {1046, "O|"}, {1051, "none"}, {23, "9"},  {27, "11"},
        {35, "35"},  {39, "39"},  {56, "9"},    {68, "68"},   {77, "77"},   {80, "80"},     {98, "98"}, {2, "none"}};
    for (const auto& [id, token] : cases) EXPECT_EQ(make(id), token) << id;
    // Making a product must also switch on its mode in the level, so the flags are read after all
    // ids were made.
    EXPECT_TRUE(play.level().isMod_BombBox && play.level().isMod_GemBox && play.level().isMod_CocoField);
}

}  // namespace
}  // namespace quintaro
