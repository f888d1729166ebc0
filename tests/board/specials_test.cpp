/*
 * Lays small boards, makes real swaps on them and checks what special pieces do when they are
 * made, matched, swapped or struck. Play runs the game, and the tests read the outcome from the
 * pieces left, the score, the task counts or the ice that a blast has thawed. In the rows of text
 * the last string is the lowest row, so a swap from (2, 1) to (2, 0) moves a piece down.
 */
#include <gtest/gtest.h>

#include "core/tasks/task_manager.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;
using Kind = M_ItemType;

/// Thin ice under every cell shows which of them a clear has reached.
Level OnIce() {
    Level level = Level().Goal(Red, 99);
    for (Cell cell : kCellsByRow) level.Floor(cell, Frozen1);
    return level;
}

int Thawed(const Play& play) {
    return std::ranges::count_if(kCellsByRow, [&](Cell cell) { return play.Floor(cell) == Normal; });
}

// The manager is shared, yet each Play is expected to start its counts anew: the four cases of the
// next test each expect 1.
int Counted(LF_TaskDataType kind) {
    return LF_TaskManager::GetInstance().TaskData_Buffer(kind);
}

TEST(Specials, AreLeftBehindByLongAndCrossingMatches) {
    const struct {
        std::vector<std::string> rows;
        Cell from, to;
        const char* made;
        int pieces;
    } cases[] = {
        {{". . R .", "R R . R"}, {2, 1}, {2, 0}, "R|", 4},
        {{"R .", "R .", ". R", "R ."}, {1, 1}, {0, 1}, "R-", 4},
        {{". R . .", ". R . .", "R . R R"}, {0, 0}, {1, 0}, "R+", 5},
        {{". . R . .", "R R . R R"}, {2, 1}, {2, 0}, "*", 5},
    };
    for (const auto& c : cases) {
        Play play(Level().Goal(Red, 99).Pieces(c.rows));
        play.Swap(c.from, c.to);
        // In the second case the special is made on (0, 1) and falls to (0, 0) once the red below
        // it is cleared, hence row 0 and not c.to.y.
        EXPECT_EQ(play.At({c.to.x, 0}), c.made);
        EXPECT_EQ(play.Collected(Red), c.pieces) << c.made;
        EXPECT_EQ(play.Score(), c.pieces * (c.pieces - 1) * 10) << c.made;
        EXPECT_EQ(Counted(LF_TaskDataType::Create_Item_Multy), 1) << c.made;
        EXPECT_EQ(FindBoardFault(), "") << c.made;
    }
}

TEST(Specials, FireWhenMatched) {
    const struct {
        const char* special;
        int cells, points;
    } cases[] = {
        {"R-", 9, 60 + 7 * 100},   // itself and the six unmatched pieces of its row
        {"R|", 11, 60 + 9 * 100},  // itself and the eight of its column
        {"R+", 10, 60 + 600},      // a cross scores as a whole
    };
    for (const auto& c : cases) {
        // The special lies on (3, 3) and the match ends on (5, 3). The cross takes the 3 by 3
        // cells around itself, which leave out the red on (5, 3): 9 + 1 = 10.
        Play play(OnIce().Pieces({". . R", fmt::format("{} R .", c.special)}, {3, 3}));
        play.Swap({5, 4}, {5, 3});
        EXPECT_EQ(Thawed(play), c.cells) << c.special;
        EXPECT_EQ(play.Score(), c.points) << c.special;
        EXPECT_EQ(play.Collected(Red), 3) << c.special;
        EXPECT_EQ(FindBoardFault(), "") << c.special;
    }
}

TEST(Specials, ActTogetherWhenSwapped) {
    const struct {
        const char* pair;
        int cells, points;
    } cases[] = {
        {"R- B-", 17, 1700},
        {"R+ B+", 25, 1500},
        {"R+ B|", 45, 4500},
        {"* *", 81, 8000},  // every piece but the five that shines
    };
    for (const auto& c : cases) {
        // The pair meets in the middle, so no edge cuts a blast short. Two lines clear a row and a
        // column that share a cell, 9 + 9 - 1 = 17; a cross with a line clears three of each, 27 +
        // 27 - 9 = 45.
        Play play(OnIce().Pieces({c.pair}, {3, 4}));
        play.Swap({3, 4}, {4, 4});
        EXPECT_EQ(Thawed(play), c.cells) << c.pair;
        EXPECT_EQ(play.Score(), c.points) << c.pair;
        EXPECT_EQ(play.Count(Kind::Normal), 81) << c.pair;
        EXPECT_EQ(play.Moves(), 19) << c.pair;
        EXPECT_EQ(FindBoardFault(), "") << c.pair;
    }
}

TEST(Specials, AFivePassesItsPartnersKindToEveryPieceOfThatColour) {
    const struct {
        const char* partner;
        int cells, points;
    } cases[] = {
        {"R", 4, 300},
        // The first ray makes a column of (2, 2), the second a row of (7, 7): 17 cells, and the two swapped.
        {"R-", 19, 1800},
        {"R+", 20, 300 + 2 * 600},
    };
    for (const auto& c : cases) {
        // With a plain red the five clears itself and three reds but scores just the reds, 3 *
        // 100. With a cross, the squares around (2, 2) and (7, 7) do not overlap: 9 + 9 cells and
        // the two swapped make 20.
        Play play(OnIce().Pieces({fmt::format("* {}", c.partner)}).Pieces({"R"}, {2, 2}).Pieces({"R"}, {7, 7}));
        play.Swap({0, 0}, {1, 0});
        EXPECT_EQ(Thawed(play), c.cells) << c.partner;
        EXPECT_EQ(play.Score(), c.points) << c.partner;
        EXPECT_EQ(play.Collected(Red), 3) << c.partner;
        EXPECT_EQ(FindBoardFault(), "") << c.partner;
    }
}

TEST(Specials, SetOffTheSpecialsThatTheyStrike) {
    Play play(OnIce().Pieces({". . R . . . .", "R- R . . . . B|"}).Pieces({"B+"}, {6, 7}));
    play.Swap({2, 1}, {2, 0});
    // The row takes 9 cells and strikes the special on (6, 0), whose column adds 8. That strikes
    // the cross on (6, 7), which shares 3 of its 9 cells with the column and adds 6.
    EXPECT_EQ(Thawed(play), 9 + 8 + 6);
    EXPECT_EQ(play.Count(Kind::Normal), 81);
    EXPECT_EQ(Counted(LF_TaskDataType::Collect_Item_Multy), 3);
}

TEST(Specials, AStruckFiveClearsOneColourOfTheBoard) {
    Play play(Level().Pieces({". . R . .", "R- R . . *"}));
    std::map<M_ItemColor, std::vector<Ref<ItemManager>>> before;
    // Rows 0 and 1 are left out, as the match and the row's blast clear pieces there whatever
    // their colour. A Ref turns false once its piece is gone.
    for (Cell cell : CellsOfRectangle({0, 2}, 9, 7)) before[play.Piece(cell)->m_Color].push_back(play.Piece(cell));
    play.Swap({2, 1}, {2, 0});
    const auto isGone = [](const auto& colour) {
        return std::ranges::none_of(colour.second, [](auto piece) { return bool(piece); });
    };
    EXPECT_EQ(std::ranges::count_if(before, isGone), 1);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Specials, OneOnTheCellOfANewSpecialFiresFirst) {
    Play play(OnIce().Pieces({". . R| .", "R R . R"}));
    play.Swap({2, 1}, {2, 0});
    // The old and the new special look alike on (2, 0), so the ice has to tell that the old one
    // fired: 4 cells of the match and 8 more of column 2.
    EXPECT_EQ(Thawed(play), 4 + 8);
    EXPECT_EQ(play.At({2, 0}), "R|");
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Specials, OneThatALockSavedCanFireAgain) {
    // The two levels of ice on (0, 5) tell how often the special fires up its column.
    Play play(Level().Pieces({". . R", "R| R ."}).Cover({0, 0}, Lock2).Floor({0, 5}, Frozen2));
    // The lock keeps the special on (0, 0), so just the other two reds are laid again for the next
    // match.
    const auto matchIt = [&] {
        play.Redraw({". R", "R ."}, {1, 0});
        play.Swap({2, 1}, {2, 0});
    };
    matchIt();
    EXPECT_EQ(play.Cover({0, 0}), Lock1);
    EXPECT_EQ(play.Floor({0, 5}), Frozen1);
    matchIt();
    EXPECT_EQ(play.At({0, 0}), "R|");
    EXPECT_EQ(play.Floor({0, 5}), Frozen1) << "the last level of a lock holds it back";
    matchIt();
    EXPECT_EQ(play.Count(Kind::FourMarch_Column), 0);
    EXPECT_EQ(play.Floor({0, 5}), Normal);
}

TEST(Specials, ALockedFiveIsNotUsedUpByABlast) {
    Play play(Level().Pieces({". . R . .", "R- R . . *"}).Cover({4, 0}, Lock3));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.At({4, 0}), "*");
    EXPECT_EQ(play.Cover({4, 0}), Lock2);
}

TEST(Specials, ABlastTakesOneLevelOffABlockAndPassesOn) {
    Play play(Level().Pieces({". . R . . . .", "R- R . . . 4 B"}));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Main({5, 0}), Block2);
    // The blue lay on (6, 0), behind the block.
    EXPECT_EQ(play.Count(Blue), 0);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Fliers, FlyToAGoalPieceWithTheBlastOfTheirPartner) {
    const struct {
        std::vector<std::string> rows;
        Cell from, to;
        int cells;
    } cases[] = {
        {{". . B", "B~ B ."}, {2, 1}, {2, 0}, 3 + 1},
        {{"B~ B+"}, {0, 0}, {1, 0}, 9},
        {{"B| B~"}, {0, 0}, {1, 0}, 9},
    };
    for (const auto& c : cases) {
        // The red on (6, 6) is the goal piece. A matched flier clears the three cells of its match
        // and that one; a swapped one takes the cross or the column there, 9 cells, and the ice
        // under the swapped pair stays.
        Play play(OnIce().Pieces(c.rows).Pieces({"R"}, {6, 6}));
        play.Swap(c.from, c.to);
        EXPECT_EQ(play.Collected(Red), 1) << c.rows.back();
        EXPECT_EQ(Thawed(play), c.cells) << c.rows.back();
        EXPECT_EQ(FindBoardFault(), "") << c.rows.back();
    }
}

TEST(Fliers, TwoOfThemOnlyChangePlaces) {
    Play play(Level().Pieces({"B~ R~"}));
    play.Swap({0, 0}, {1, 0});
    EXPECT_EQ(play.Row(0, 2), "R~ B~");
    EXPECT_EQ(FindBoardFault(), "");
}

}  // namespace
}  // namespace quintaro
