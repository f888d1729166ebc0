/*
 * Follows a level from its text to its end: where the text is found, what happens when it cannot
 * be played, how the board is centred, how a list of offsets changes the number of moves, and
 * which level comes next.
 */
#include <gtest/gtest.h>

#include "core/levels/level_text.h"
#include "core/save/lives.h"
#include "core/save/progress.h"
#include "core/save/vip.h"
#include "level/rules/level_end_panel.h"
#include "level/rules/level_fit.h"
#include "support/expected_errors.h"
#include "support/game.h"
#include "support/play.h"

namespace quintaro {
namespace {

TEST(LevelText, ADownloadedFileWinsOverTheBuiltInOne) {
    Game game;
    game.AddAsset("LevelRes/Maps/5.txt", "five");
    game.AddAsset("LevelRes/Maps/Ice/6.txt", "six");
    // The answer "0" stands for no download, so level 6 falls back on its built-in text.
    PerRun<LevelTextSources>().downloaded = [](const std::string& name) { return name == "5.txt" ? "new five" : "0"; };
    EXPECT_EQ(LevelText(5), "new five");
    EXPECT_EQ(BuiltInLevelText(5), "five");
    EXPECT_EQ(LevelText(300006, "Ice/"), "six");
    EXPECT_FALSE(LevelText(99999));
}

TEST(LevelLoading, ALevelThatCannotBePlayedIsLeftWithNothingSpent) {
    // One has a malformed board, one is only 2 by 2, and one asks for a big key without being
    // given any ice to hide it.
    const std::string unplayable[] = {
        "LMT 0/20\n1 1 oops",
        Level().Size(2, 2).Text(),
        Level().Goal(Collections::Key_B, 1).Text(),
    };
    for (const std::string& text : unplayable) {
        Game game;
        game.AddAsset("LevelRes/Maps/30.txt", text);
        M_GameData::setMapLevel(30);
        M_GameData::SetAddOneMoveChance(2);
        M_GameData::SetAddRewardMoveChance(3);
        game.Open("LevelScene");
        EXPECT_TRUE(game.WaitUntil([] { return Scenes::Current() == "MapSence"; }, 10)) << text;
        EXPECT_EQ(M_GameData::AddOneMoveChance(), 2);
        EXPECT_EQ(M_GameData::AddRewardMoveChance(), 3);
        EXPECT_FALSE(M_GameData::getHeartUse());
        ExpectLoggedErrors("level 30");
    }
}

TEST(LevelFit, CentresTheCellsInUse) {
    EXPECT_EQ(CentringOffset(*ParseLevel(Level().Text()).level), Vec2(0, 0));
    // Both numbers match 160 units a cell on a 9 by 9 board: (9 - 5) / 2 * 160 = 320 and (9 - 6) /
    // 2 * 160 = 240.
    EXPECT_EQ(CentringOffset(*ParseLevel(Level().Size(5, 6).Text()).level), Vec2(320, 240));
}

TEST(LevelFit, AnOffsetTakesAwayAFifthOfTheMovesAtMost) {
    const Game game;
    const MapOffsetTest offsets("1: -10\n\n2 : -5\r\n3: 1\n3: 7\n4: -3\n0: 9\nbroken\n5: 2\n");
    struct Case {
        int level, moves, offset;
    };
    // A fifth of 30 is 6, so -10 becomes -6; a fifth of 12 is 2.4, so -3 becomes -2. Raises are
    // not cut, as the 7 shows. The later of two entries for a level wins, level 0 gets nothing,
    // and the entry after the malformed line is not used, so level 5 stays at 0.
    for (const Case& expected : {Case{1, 30, -6}, {2, 30, -5}, {3, 30, 7}, {4, 12, -2}, {0, 30, 0}, {5, 30, 0}}) {
        EXPECT_EQ(offsets.GetLevelOffset(expected.level, expected.moves), expected.offset) << expected.level;
    }
    ExpectLoggedErrors("the malformed line \"broken\"");
}

TEST(LevelEnd, LeadsThroughTheFirstTenLevelsOnly) {
    for (const auto& [level, next] : {std::pair{9, 10}, {10, 10}}) {
        Play play(Level(), {.number = level});
        CreateObject("End")->Add<LevelEnd>()->startNextLevel();
        EXPECT_EQ(M_GameData::getMapLevel(), next);
    }
}

}  // namespace
}  // namespace quintaro
