/*
 * Builds boards from level descriptions and checks the squares, pieces, blockers, rim and starting
 * gifts that result. Level collects the layout, Play opens it, and the tests then read the board's
 * pools, the level's counters or the scene itself. One test compares rendered pixels, with the
 * board shown and then hidden, because the look of a hole can't be read from the model. Tests of
 * gifts change the saved state through the before hook, as the gifts are handed out when the level
 * opens.
 */
#include "board/model/board_builder.h"

#include <gtest/gtest.h>

#include "board/blockers/lock_view.h"
#include "board/engine/match_finder.h"
#include "board/engine/refill.h"
#include "board/model/geometry.h"
#include "board/model/pre_level_items.h"
#include "core/events/activity_types.h"
#include "core/save/game_data.h"
#include "core/save/run_state.h"
#include "engine/engine.h"
#include "support/play.h"
#include "support/screens.h"
#include "support/shot.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(Squares, EachLayerKeepsTheCodesItKnows) {
    struct Case {
        int code;
        M_SquareState main, floor, cover;
        bool canMove, isLock, isEmpty, isShown;
    };
    // Every code is written to all three layers at once, and a layer that doesn't know it must
    // fall back to Normal. Code 8, for instance, is a lock to the cover and nothing special to the
    // floor or the main layer.
    const Case cases[] = {
        {0, Empty, Normal, Normal, false, false, true, false},
        {5, Normal, Frozen1, Normal, true, false, false, true},
        {8, Normal, Normal, Lock1, false, true, false, true},
        {20, Normal, Normal, Normal, true, false, false, true},
        {23, Normal, Normal, Normal, true, false, false, true},
        {51, Normal, ScorchedPlace, Normal, true, false, false, true},
        {64, Stone_R, Normal, Normal, false, false, false, true},
        {105, Pending_Frozen1, Normal, Pending_Frozen1, false, false, true, false},
    };
    Play play{Level()};
    SquareManager& square = *play.board().FloorPool[{4, 4}];
    for (const Case& expected : cases) {
        // Names the code in a failure message, since all cases share the same checks.
        SCOPED_TRACE(expected.code);
        const auto code = As<M_SquareState>(expected.code);
        square.setState(code, code, code);
        EXPECT_EQ(std::tie(square.SquareState, square.SquareState_Down, square.SquareState_Top),
                  std::tie(expected.main, expected.floor, expected.cover));
        EXPECT_EQ(std::tie(square.CanMove, square.isLock, square.isEmpty),
                  std::tie(expected.canMove, expected.isLock, expected.isEmpty));
        EXPECT_EQ(square.object()->activeSelf(), expected.isShown);
    }
    // The last case leaves the square empty and hidden, so it is made ordinary again before the
    // play ends.
    square.setState(Normal, Normal, Normal);
}

TEST(Squares, AStrongLockHasOneViewAndFreesItsCellAlsoInAOneMatrixFile) {
    // The lock is written in the main layer as well as in the cover, so opening it has to clear
    // both.
    Play play(Level().Main({4, 4}, Lock3).Cover({4, 4}, Lock3));
    SquareManager& square = *play.board().FloorPool[{4, 4}];
    const Ref<LockManager> view = square.lock();
    ASSERT_TRUE(view);
    square.cleanLock();
    square.cleanLock();
    // Two cleanings take Lock3 down to Lock1. The view must be the same object throughout, not a
    // new one for each strength.
    EXPECT_EQ(play.Cover({4, 4}), Lock1);
    EXPECT_EQ(square.lock(), view);
    EXPECT_FALSE(square.CanMove);

    square.cleanLock();
    // The view is given time to go before its reference is checked.
    play.Wait(2);
    EXPECT_EQ(play.Main({4, 4}), Normal);
    EXPECT_TRUE(square.CanMove);
    EXPECT_FALSE(view);
}

TEST(BoardBuilder, MakesWhatEachCodeStandsFor) {
    // Code and kind are different numbers: 23 and 57 both make kind 9, and 225 makes the same kind
    // as 69.
    const std::pair<int, int> kindsByCode[] = {{3, 7},   {23, 9},  {26, 10}, {27, 11}, {35, 35}, {37, 37}, {40, 40},
                                               {44, 44}, {57, 9},  {64, 64}, {68, 68}, {69, 69}, {70, 70}, {71, 71},
                                               {77, 77}, {80, 80}, {83, 83}, {84, 84}, {98, 98}, {225, 69}};
    Level level;
    for (int i = 0; const auto& [code, kind] : kindsByCode) level.Main(kCellsByRow[i++], std::to_string(code));
    Play play(level);
    // Walks the cells in the same order as the loop that placed the codes, so the n-th code is
    // looked up on the n-th cell.
    for (int i = 0; const auto& [code, kind] : kindsByCode) {
        const Cell cell = kCellsByRow[i++];
        ASSERT_TRUE(play.Piece(cell)) << code;
        EXPECT_EQ(Num(play.Piece(cell)->ItemType), kind) << code;
        // Pieces of the opening layout must already be at rest and at full size, not caught in a
        // fall or a growing clip.
        EXPECT_EQ(play.Piece(cell)->object()->localPosition(), RestPosition(cell)) << code;
        EXPECT_EQ(play.Piece(cell)->object()->scale().x, 1) << code;
    }
    const LevelManager& rules = play.level();
    EXPECT_TRUE(rules.isMod_SantaGift && rules.isMod_BombBox && rules.isMod_Jelly && rules.isMod_GemBox);
    // Of the codes placed, only 27 is a bomb box.
    EXPECT_EQ(rules.BombsInLevel, 1);
}

TEST(BoardBuilder, ThingsWithoutAColourFormNoLine) {
    Play play(Level().Line("JUMPTL 2/0/4/50").Pieces({"220 221 222"}));
    EXPECT_FALSE(play.board().finder().HasMatch());
}

TEST(BoardBuilder, APrePlacedBlockerHoldsAllItsCells) {
    Play play(Level()
                  .Put({4, 0}, M_ItemType::Stone, 1003)
                  .Put({1, 0}, M_ItemType::ColorBomb, 0)
                  .Put({6, 0}, M_ItemType::PearlShell, 0)
                  .Floor({2, 1}, Frozen2));
    EXPECT_EQ(play.Main({4, 0}), Block2);
    EXPECT_EQ(play.Main({6, 0}), PearlShell);
    // The blocker was put on (1, 0) but fills four cells, up to (2, 1). Each of them carries its
    // state and none may hold an ordinary piece.
    for (Cell cell : CellsOfRectangle({1, 0}, 2, 2)) {
        EXPECT_EQ(play.Main(cell), ColorBomb);
        EXPECT_FALSE(play.Piece(cell));
    }
    // This floor lies under the blocker's upper right cell; placing the blocker must leave it as
    // it was.
    EXPECT_EQ(play.Floor({2, 1}), Frozen2);
}

TEST(BoardBuilder, StartsWithTwoCollectablesAndMarksTheLowestCellOfEachColumn) {
    Play play(Level().Goal(Red, 9).Goal(Collections::Specail_P, 3).Pieces({"#", "#", "#"}));
    EXPECT_EQ(play.Count(M_ItemColor::Color_specail_Pos2), 2);
    // Three are wanted and two are on the board from the start, so one is left to be made later.
    EXPECT_EQ(play.level().SpecialNeeds[1], 1);
    ASSERT_EQ(play.board().refill.m_DropPoses.size(), 9u);
    // The three lowest cells of column 0 are missing, which moves its exit up to row 3. The other
    // columns keep one each, nine in all.
    EXPECT_EQ(play.board().refill.m_DropPoses[0], (Cell{0, 3}));
}

TEST(BoardBuilder, DrawsTheRimOnlyWhereCellsEnd) {
    Play play(Level().Main({4, 4}, Empty));
    int pieces = 0;
    for (Ref<Object> child : play.board().object()->children()) pieces += child->name.starts_with("Edge");
    // Nine cells on each of four sides make 36, and the single hole adds one piece for each of its
    // sides.
    EXPECT_EQ(pieces, 36 + 4);
}

TEST(BoardBuilder, AHoleInTheBoardShowsTheBackdropWithTheRimAroundItAsAtTheOutline) {
    // A hole in the middle, and a notch in the outline at the top left.
    Play play(Level().Main({4, 4}, Empty).Main({0, 8}, Empty));
    play.Wait(1);
    const Shot drawn = TakeShot(play.game());
    play.board().object()->SetActive(false);
    // One more step is needed for a picture without the board; the earlier shot was taken with it
    // shown.
    play.game().Step();
    const Shot backdrop = TakeShot(play.game());
    ASSERT_EQ(drawn.pixels.size(), backdrop.pixels.size());

    // How many of the pixels of a square around a point of the board, in cells from the middle of the lower-left
    // cell, are drawn as the backdrop alone has them.
    const auto shareOfBackdrop = [&](Vec2 index, float halfSide) {
        const Vec2 low = Game::PixelOfWorld(Vec2(WorldPosition(index - halfSide)));
        const Vec2 high = Game::PixelOfWorld(Vec2(WorldPosition(index + halfSide)));
        // Pixel and board axes may run in opposite directions, so the corners are sorted before
        // the loops run from low to high.
        const Vec2 from = glm::min(low, high), to = glm::max(low, high);
        int same = 0, all = 0;
        for (int y = int(from.y); y <= int(to.y); ++y) {
            for (int x = int(from.x); x <= int(to.x); ++x) {
                ++all;
                // A gap of up to 8 in the widest channel still counts as the same colour.
                same += LargestChannelGap(drawn.at(x, y), backdrop.at(x, y)) <= 8;
            }
        }
        return double(same) / std::max(all, 1);
    };
    for (const Cell missing : {Cell{4, 4}, Cell{0, 8}}) {
        SCOPED_TRACE(fmt::format("the cell at ({}, {})", missing.x, missing.y));
        // Its middle is the backdrop's: nothing of the board is drawn there, neither a tile nor a shade.
        EXPECT_GT(shareOfBackdrop(ToVec2(missing), 0.25f), 0.98);
        // The rim runs along each side where it meets a cell, as along the board's outer edge.
        for (const Cell side : Neighbours(missing)) {
            // The notch at (0, 8) has neighbours on the board only to the right and below; its
            // other sides are skipped.
            if (!OnBoard(side)) continue;
            // The sample is centred 0.42 of a cell from the hole's middle, just inside its border
            // at 0.5. A rim drawn there hides the backdrop, so hardly any pixel may match.
            EXPECT_LT(shareOfBackdrop(ToVec2(missing) + 0.42f * ToVec2(side - missing), 0.03f), 0.1)
                << fmt::format("towards ({}, {})", side.x, side.y);
        }
    }
    // The outline's own rim, above the top row, for comparison.
    EXPECT_LT(shareOfBackdrop(Vec2(4, 8.42f), 0.03f), 0.1);
}

TEST(PreLevelItems, ReplaceOrdinaryPieces) {
    // Two of the four switches are on. Each gift takes the place of an ordinary piece, so the
    // board stays full and the moves are untouched.
    Play play(Level(), {.before = [] { M_GameData::State().m_PreItemUse = {false, true, false, true}; }});
    EXPECT_EQ(play.Count(M_ItemType::FourMarch_Column), 1);
    EXPECT_EQ(play.Count(M_ItemType::FiveMarch), 1);
    EXPECT_EQ(play.Count(M_ItemType::Normal), kCellCount - 2);
    EXPECT_EQ(play.Moves(), 20);
}

TEST(PreLevelItems, EveryGiftEndsTheWaitForGifts) {
    // The win streak's fourth step hands out three moves and three pieces as the level opens.
    Play play(Level().Pieces({"R"}), {.before = [] {
                  JoinStreak(4);
                  M_GameData::SetActivityEnergyOneWinCurLv(4);
                  M_GameData::SetActivityEnergyOneWinGetReward(3);
              }});
    EXPECT_EQ(play.State(), M_GameState::playing);
    // The usual 20 moves and the three from the streak.
    EXPECT_EQ(play.Moves(), 23);

    // The colour is passed as an index that is one lower than the number of the enum value.
    play.board().preItems.SetActivityPreItem(ActivityRewardType::PreItemCol, {0, 0}, Num(Red) - 1, true);
    play.Settle();
    EXPECT_EQ(play.At({0, 0}), "R-");
}

TEST(BoardBuilder, GrowsGrassUnderOneOrdinaryPiece) {
    Play play{Level()};
    play.board().builder.initGrowPos();
    // The growth is started by hand on a plain board, and exactly one square may be marked.
    EXPECT_EQ(std::ranges::count_if(play.board().FloorPool, [](auto square) { return square->isModGrow; }), 1);
}

}  // namespace
}  // namespace quintaro
