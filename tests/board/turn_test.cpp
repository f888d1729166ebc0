/*
 * Follows a turn from the search for a move to the end of the level: hints, the shuffle, the last
 * move, the bonus phase, the changes of state and the targets of fliers and skills. Most tests lay
 * a board with Play, start a swap and either let it settle or stop at a state to step in, as with
 * the skip button. The table of states in the architecture document is checked against the code
 * too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "board/engine/hints.h"
#include "board/engine/match_finder.h"
#include "board/engine/move_search.h"
#include "board/engine/target_finder.h"
#include "core/save/progress.h"
#include "core/util/time_locks.h"
#include "level/boosters/continue_offer.h"
#include "level/hud/hud_motion.h"
#include "level/rules/level_ending.h"
#include "support/board_driver.h"
#include "support/game.h"
#include "support/move_values.h"
#include "support/play.h"
#include "support/source_tree.h"

namespace quintaro {
namespace {

using enum M_GameState;

// The swap from (2, 1) to (2, 0) collects exactly three reds, so a need of 3 wins with it and a
// need of 4 falls one short.
Level ThreeReds(int need) {
    return Level().Goal(Red, need).Pieces({". . R", "R R ."});
}

TEST(MoveSearch, AgreesWithTryingEverySwap) {
    Level level = Level().Size(4, 4).WithChance().Cover({1, 1}, M_SquareState::Lock1);
    Play play(level.Mark("MATRIX_CROSSWALL", {2, 2}, 3).Mark("MATRIX_CROSSWALL", {3, 2}, 4));
    RandomSource chance(7);
    int withMove = 0;
    int without = 0;
    for (int board = 0; board < 1500; ++board) {
        for (Cell cell : CellsOfRectangle({0, 0}, 4, 4)) {
            ItemManager& piece = *play.Piece(cell);
            const int rare = chance.Range(0, 60);
            // A draw of 0 makes a five, 1 to 4 a cross and the rest normal pieces. The pieces of
            // one game are rewritten in place, which spares a new game for each board.
            piece.ItemType = rare == 0 ? M_ItemType::FiveMarch : rare < 5 ? M_ItemType::CrossMarch : M_ItemType::Normal;
            piece.m_Color = rare == 0 ? M_ItemColor::Color_Multy : Plus(Green, chance.Range(0, 6));
        }
        // The search is meant for a settled board, so one that already holds a match is passed
        // over.
        if (play.board().finder().HasMatch()) continue;
        const std::vector<ValuedSwap> all = MoveValues(play.board()).Swaps();
        const std::optional<PossibleMove> found = play.board().finder().moves.findAINextMove();
        ASSERT_EQ(found.has_value(), !all.empty()) << DescribeBoard();
        ++(found ? withMove : without);
        // The sum of two neighbouring cells names the pair whichever way the swap goes: (1, 0) and
        // (2, 0) give (3, 0) in both orders, and no other neighbours do.
        const auto isIt = [&](const ValuedSwap& swap) { return swap.from + swap.to == found->from + found->to; };
        ASSERT_TRUE(!found || std::ranges::any_of(all, isIt)) << DescribeBoard();
    }
    // Agreement means little if one answer hardly came up, so both boards with a move and boards
    // without one must be common.
    EXPECT_GT(std::min(withMove, without), 100);
}

TEST(Hints, ShowThePiecesOfAMoveAfterThreeIdleSeconds) {
    Play play(Level().Size(3, 2).Pieces({"G B R", "R R Y"}));
    const auto pulses = [&](Cell cell) { return play.Piece(cell)->object()->scale().x != 1; };
    // This swap makes no match and bounces back, so the idle time is measured from the moment the
    // board is playing again.
    play.StartSwap({0, 1}, {1, 1});
    play.WaitUntil([&] { return play.State() == playing; });
    EXPECT_LT(play.WaitUntil([&] { return pulses({2, 1}); }), 3.2f);
    EXPECT_TRUE(pulses({0, 0}) && pulses({1, 0}));
    EXPECT_FALSE(pulses({2, 0}) || pulses({0, 1}));

    play.Tap({0, 1});
    EXPECT_FALSE(pulses({0, 0}));
    play.Wait(10);
    EXPECT_FALSE(pulses({0, 0})) << "one hint for each settled board";
}

TEST(Hints, TheAutomaticStepMakesTheMoveEvenDuringAHint) {
    Play play(Level().Size(3, 2).Goal(Red, 9).Pieces({"G B R", "R R Y"}).Drops(0, "B").Drops(1, "B").Drops(2, "G"));
    // The drops leave B B G above G B Y, which holds no match, so the reds collected come from
    // this one move.
    play.Wait(3);
    play.board().hints.AiRunStep();
    play.Settle();
    EXPECT_EQ(play.Collected(Red), 3);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Shuffle, DealsABoardWithoutAMoveAgainForFree) {
    Play play(Level().Size(4, 3).Pieces({"B G V O", "G Y R B", "R R B Y"}).Drops(0, "V").Drops(1, "O").Drops(2, "R"));
    // After the match and the drops the rows are V O R O, B G V B and G Y B Y from the top. Blue
    // alone has three pieces, and they lie too far apart for one swap to join them.
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.State() == waitToReset; });
    play.Settle();
    EXPECT_FALSE(play.board().finder().moves.findNextMove().empty());
    EXPECT_EQ(play.Moves(), 19);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(LastMove, WinsWhenItsPiecesReachTheGoal) {
    Play play(ThreeReds(3).Moves(1));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Result(), LevelResult::Won);
    EXPECT_EQ(M_GameData::GetLevelScore(100), 60);
}

TEST(LastMove, OtherwiseBringsTheOfferEvenWhileItsLockIsHeld) {
    Play play(ThreeReds(4).Moves(1));
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.level().isGameOver; });
    // Takes the offer's lock for one second just as the level is over. The offer has to wait for
    // it to run out and then still come, hence the wait of about 1.
    Common_Expand::isTimeLock("isShowBuyMoves", 1);
    EXPECT_NEAR(play.WaitUntil([] { return bool(BuyMovesManager::Instance); }), 1, 0.1);
    EXPECT_EQ(play.Collected(Red), 3);
}

TEST(LastMove, FailsTheLevelOnceFiveContinuesAreUsed) {
    Play play(ThreeReds(4).Moves(1));
    // With five continues already used, the board that brings the offer in the test above ends in
    // gameOver instead.
    play.level().ending.ReviveTime = 5;
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.State(), gameOver);
    EXPECT_FALSE(BuyMovesManager::Instance);
}

TEST(BonusPhase, TurnsEachMoveLeftIntoACrossAndFiresEverySpecial) {
    Play play(ThreeReds(3).Moves(4).Pieces({"B+"}, {8, 8}).Cover({8, 8}, M_SquareState::Lock1));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Result(), LevelResult::Won);
    EXPECT_EQ(play.Moves(), 0);
    EXPECT_EQ(play.Count(M_ItemType::CrossMarch), 0);
    // One of the four moves goes to the swap. The match gives 60, the three moves left 1000 each,
    // and the three crosses made from them and the one laid 600 each: 5460. Later matches may add
    // to that.
    EXPECT_GE(play.Score(), 60 + 3 * 1000 + 4 * 600);
    EXPECT_EQ(M_GameData::GetLevelScore(100), play.Score());
}

TEST(BonusPhase, EndsWithSpecialsUnderStrongLocks) {
    Play play(ThreeReds(3)
                  .Moves(1)
                  .Pieces({"B- B+ *"}, {5, 5})
                  .Cover({5, 5}, M_SquareState::Lock3)
                  .Cover({6, 5}, M_SquareState::Lock2)
                  .Cover({7, 5}, M_SquareState::Lock3));
    // The swap takes the last move, so no crosses made from moves help to wear the locks down. The
    // phase has to go on until the locked specials have fired, and still come to an end.
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Result(), LevelResult::Won);
    EXPECT_EQ(play.Count(M_ItemType::Normal), 81);
}

TEST(BonusPhase, SkippedStillPaysAndSavesEveryMove) {
    Play play(ThreeReds(3).Moves(31));
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.board().isHarvest; });
    UIHandler_Level::Instance->OnSkipButtonClick();
    play.Settle();
    EXPECT_EQ(M_GameData::GetLevelScore(100), 60 + 30 * 1000);
}

/// The changes that the table of the board's state in the architecture document shows.
std::set<std::pair<std::string, std::string>> DocumentedStateChanges() {
    // If the document cannot be opened the loop below reads nothing, and the empty set fails the
    // comparison with the code's list.
    std::ifstream document(SourceTree() / "docs" / "architecture.md");
    const std::regex row(R"(^\|([^|]*)\|([^|]*)\|)");
    // Only names in backquotes count, so the line of dashes under a table's header adds no change.
    const std::regex name("`(\\w+)`");
    const auto names = [&](const std::string& cell) {
        std::vector<std::string> found;
        for (std::sregex_iterator at(cell.begin(), cell.end(), name), end; at != end; ++at) found.push_back((*at)[1]);
        return found;
    };
    std::set<std::pair<std::string, std::string>> changes;
    bool inSection = false;
    for (std::string line; std::getline(document, line);) {
        // Any other heading of this level ends the section; a deeper one, with three signs, does
        // not.
        if (line.starts_with("## ")) inSection = line == "## The board's state";
        std::smatch cells;
        if (!inSection || !std::regex_search(line, cells, row)) continue;
        for (const std::string& from : names(cells[1])) {
            // A row may name several states in either cell and stands for each pairing of them.
            for (const std::string& to : names(cells[2])) changes.emplace(from, to);
        }
    }
    return changes;
}

TEST(GameState, TheDocumentShowsEveryChangeTheBoardTakesAndNoOther) {
    std::set<std::pair<std::string, std::string>> allowed;
    for (const StateChange& change : AllowedStateChanges()) {
        // A set would swallow a repeated entry, so the result of the insertion is what reveals it.
        EXPECT_TRUE(allowed.emplace(NameOf(change.from), NameOf(change.to)).second)
            << NameOf(change.from) << " to " << NameOf(change.to) << " is listed twice";
    }
    EXPECT_EQ(DocumentedStateChanges(), allowed);
}

TEST(GameState, AChangeTheTurnDoesNotMakeIsRefusedAndCounted) {
    Play play(ThreeReds(3));
    ASSERT_EQ(play.State(), playing);
    EXPECT_FALSE(play.board().ChangeState(levelComplete));
    EXPECT_EQ(play.State(), playing);
    // An assertion that stops the test, as front() below needs a message to be there.
    ASSERT_EQ(Errors::Count(), 1);
    // The message names the place that asked for the change, which is this file: renaming it means
    // changing this text.
    EXPECT_NE(Errors::Messages().front().find("from playing to levelComplete (asked at turn_test.cpp:"),
              std::string::npos)
        << Errors::Messages().front();
    Errors::Reset();

    EXPECT_TRUE(play.board().ChangeState(playing)) << "staying is no change";
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Result(), LevelResult::Won);
}

TEST(GameState, ACompleteLevelStaysCompleteWhateverStillHandsBack) {
    Play play(ThreeReds(3).Moves(31));
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.board().isHarvest; });
    UIHandler_Level::Instance->OnSkipButtonClick();
    play.WaitUntil([&] { return play.State() == levelComplete; });
    for (const M_GameState late : {waitToCheck, waitToCreateNew, playing}) {
        EXPECT_FALSE(play.board().ChangeState(late)) << NameOf(late);
        EXPECT_EQ(play.State(), levelComplete);
    }
    play.Settle();
    EXPECT_EQ(play.State(), levelComplete);
}

TEST(BonusPhase, SkippedLightsEveryStarThatItsPointsReach) {
    // A skip pays the moves left at once, and the blasts under way go on scoring behind the victory show; the popup
    // records the stars that the bar has lit. The second star lies just below what these games save.
    std::string text =
        "GM 1\nLMT 0/20\nSSC 1000/19000/40000\nCIN1 4/3/0\nITR 20/20/20/20/20/0/0/0/0\n"
        "PREL 0/4/0/0/0/4/1/0/0/4/2/1\n";
    for (int row = 0; row < kBoardSize; ++row) text += "1 1 1 1 1 1 1 1 1\n";
    // The skip comes 1.5, 2 or 2.5 seconds after the swap, so it meets the phase at different
    // points. The 19 moves left are worth 1000 each and the match 60, which is just past the
    // second star at 19000 and far from the third at 40000.
    for (float wait : {0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(wait);
        Game game;
        game.AddAsset("LevelRes/Maps/4.txt", text);
        M_GameData::keys::LastLevel.Set(4);
        BoardDriver driver(game);
        driver.OpenLevel(4, 1);
        driver.DragCell({2, 1}, {2, 0});
        game.Wait(1 + wait);
        game.PressWhenReady("Skip");
        driver.Settle();
        ASSERT_GE(M_GameData::GetLevelScore(4), 19000);
        EXPECT_EQ(M_GameData::getLevelStar(4), 2) << "the stars fall short of the points saved";
    }
}

TEST(Targets, OfFliersFollowTheGoalsAndAreNotGivenOutTwice) {
    Play play(Level()
                  .Goal(Collections::Key_S, 1)
                  .Floor({1, 1}, M_SquareState::Frozen2)
                  .Floor({1, 2}, M_SquareState::Frozen1));
    TargetFinder& targets = play.board().finder().targets;
    EXPECT_EQ(targets.FindSquareMarchTarget(), (Cell{1, 1}));
    EXPECT_EQ(targets.FindSquareMarchTarget(), (Cell{1, 2}));

    // With the whole board entered among the matched cells, the finder has no target left to give.
    play.board().finder().m_wholeMarch.assign(kCellsByRow.begin(), kCellsByRow.end());
    EXPECT_FALSE(targets.FindSquareMarchTarget());
}

TEST(Targets, OfSkillsAreBlockersFirstThenPiecesOfTheColour) {
    Play play(Level().Goal(Red, 9).Pieces({"R 2 R"}));
    TargetFinder& targets = play.board().finder().targets;
    targets.RefreshSkillBlocksItemList();
    EXPECT_EQ(targets.FindABlockItemWithColor(Red), (Cell{1, 0}));
    // Either of the two reds will do, so the piece is compared and not its cell.
    EXPECT_EQ(play.At(*targets.FindABlockItemWithColor(Red)), "R");
    EXPECT_TRUE(targets.hasMarchAt({8, 0}, Red));

    targets.RefreshBlessTargetList();
    EXPECT_TRUE(targets.FindABlessTargetPos());
    EXPECT_FALSE(targets.FindABlessTargetPos()) << "the last one is left alone";
}

}  // namespace
}  // namespace quintaro
