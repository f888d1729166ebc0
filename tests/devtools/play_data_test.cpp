/*
 * Checks the numbers and texts that describe a played level for data collection. A play is set up
 * from piece strings, the last of which is the bottom row, and moves are made on it. The
 * collector's composed signal then hands over the texts, which are compared with the expected
 * ones. Cells are {column, row}, counted from the bottom left.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "devtools/board_snapshot.h"
#include "devtools/move_numbers.h"
#include "devtools/play_data_collector.h"
#include "platform/ai_manager.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;

// Sideways swaps come first, eight to a row: {3, 4} to {4, 4} is 4 * 8 + 3 + 1 = 36. Upward swaps
// follow from 73, nine to a row: {2, 5} to {2, 6} is 72 + 5 * 9 + 2 + 1 = 120. The opposite
// direction has the negative number, and 0 names no swap.
TEST(MoveNumbers, NameEverySwapInBothDirections) {
    EXPECT_EQ(GetCurrentOprateIndex({3, 4}, {4, 4}), 36);
    EXPECT_EQ(GetCurrentOprateIndex({4, 4}, {3, 4}), -36);
    EXPECT_EQ(GetCurrentOprateIndex({2, 6}, {2, 5}), -120);
    EXPECT_EQ(GetCurrentOprateIndex({8, 7}, {8, 8}), 144);
    EXPECT_EQ(BoosterNumber(M_Tool_Type::MagicCap, {8, 8}), 386);
    for (int number = -148; number <= 148; ++number) {
        const auto swap = SwapOfNumber(number);
        ASSERT_EQ(swap.has_value(), number != 0 && std::abs(number) <= 144) << number;
        EXPECT_TRUE(!swap || GetCurrentOprateIndex(swap->first, swap->second) == number) << number;
    }
}

TEST(BoardSnapshot, DescribesCellsColumnByColumn) {
    Play play(Level().Goal(Red, 12).Goal(Collections::Book, 3).Pieces({"R+ # 22", "R  * 3"}).Cover({0, 0}, Lock1));
    const std::vector<std::string> cells = SnapshotBoard().value();
    ASSERT_EQ(cells.size(), 81u);
    EXPECT_EQ(cells[0], "4,0,0,1,0,0,0,0,1,0,0,0,0");
    EXPECT_EQ(cells[1], "22,1,0,1,0,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(cells[9].starts_with("25,1,")) << cells[9];
    EXPECT_TRUE(cells[10].starts_with("0,0,")) << cells[10];
    EXPECT_TRUE(cells[18].starts_with("32,")) << cells[18];
    EXPECT_TRUE(cells[19].starts_with("26,")) << cells[19];
    EXPECT_EQ(GetCollectionString(), R"({"4":12,"26":3})");

    // A machine marks the cell below it, and one on the bottom row none.
    play.level().itemMachines = {{.cell = {4, 9}}, {.cell = {5, 0}}, {.cell = {0, 0}}};
    const std::vector<std::string> marked = SnapshotBoard().value();
    // Cell {x, y} stands at x * 9 + y, so the machine at {4, 9} marks {4, 8}, which is entry 44.
    for (size_t i = 0; i < marked.size(); ++i) EXPECT_EQ(marked[i].ends_with(",1"), i == 4 * 9 + 8) << i;
}

TEST(PlayData, RecordsTheBoardBeforeEachMoveAndSurvivesARetry) {
    Play play(Level().Goal(Red, 10).Goal(Blue, 5).Pieces({". . R", "R R B"}));
    std::vector<std::string> texts;
    AIDataCollect::Instance().composed.Connect(LastingOwner(), [&](const std::string& text) { texts.push_back(text); });
    const std::string boardBefore = fmt::format("[\"{}\"]", fmt::join(SnapshotBoard().value(), "\",\""));
    play.Swap({2, 1}, {2, 0});
    play.UseBooster(M_Tool_Type::Hammer, {2, 0});

    AIManager::Instance().SendPlayerData(false);
    play.game().Open("LevelScene");
    play.Wait(1);

    ASSERT_EQ(texts.size(), 4u);
    // The state is the board before the swap, while the target already counts its three reds, 10
    // down to 7. The hammer then takes the blue that fell to {2, 0}, 5 down to 4.
    EXPECT_EQ(texts[0],
              "version|8|type|Operate|uid||level|100|state|" + boardBefore +
                  R"(|lollipopCount|2|fireworkCount|2|flyingSaucerCount|2|operationId|-75|target|{"4":7,"3":5})");
    EXPECT_TRUE(texts[1].ends_with(R"(|operationId|146|target|{"4":7,"3":4})"))
        << texts[1].substr(texts[1].size() - 60);
    EXPECT_EQ(texts[2], "version|8|type|Recode|hid|0|uid||level|100|result|0|passed|0");
    EXPECT_EQ(texts[3],
              R"(version|8|type|AIResult|level|100|result|0|restStep|19|restTarget|{"4":7,"3":4}|mode|manual|uid|)");
    // The texts carry the history number from before the send, 0; afterwards it stands at 1.
    EXPECT_EQ(M_GameData::AiDataCollectHistoryID(), 1);
}

TEST(PlayData, ASwapWithAnEmptyCellAbandonsTheLevelsRecording) {
    Play play(Level().Pieces({"# ."}));
    AIManager::Instance().SaveOperacteData(Cell{0, 0}, Cell{1, 0});
    AIManager::Instance().SendPlayerData(true);
    play.Wait(1);
    EXPECT_EQ(M_GameData::AiDataCollectHistoryID(), 0);
}

}  // namespace
}  // namespace quintaro
