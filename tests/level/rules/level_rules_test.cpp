/*
 * Plays small made-up levels to check the rules around the board: goals, score, moves, the boss,
 * hand-outs, the guide and the ending. Each test builds its own Play, drives the level's parts by
 * direct calls or by a swap, and lets game time run before it looks at results that arrive late.
 * Saved values that the opening reads are set in the before hook.
 */
#include <gtest/gtest.h>

#include "board/blockers/stone_manager.h"
#include "board/model/geometry.h"
#include "core/save/lives.h"
#include "core/save/progress.h"
#include "core/save/vip.h"
#include "core/save/win_streak.h"
#include "engine/engine.h"
#include "level/hud/head_up_display.h"
#include "level/hud/score_bar.h"
#include "level/rules/boss_blocks.h"
#include "level/rules/goals.h"
#include "level/rules/hand_outs.h"
#include "level/rules/level_ending.h"
#include "level/rules/level_guide.h"
#include "level/rules/moves.h"
#include "level/rules/score.h"
#include "support/play.h"

namespace quintaro {
namespace {

TEST(Goals, TakeWholeFamiliesOfBooksAndStones) {
    Play play(Level().Goal(Red, 5).Goal(Collections::Book_G, 5).Goal(Collections::Stone_G, 5));
    const Goals& goals = play.level().goals;
    // The result is the goal's slot, counted from 1 in the order in which the goals were given, or
    // 0 for a colour that no goal wants. So 57 counts for Book_G and 66 for Stone_G.
    for (const auto& [colour, slot] : {std::pair{4, 1}, {57, 2}, {66, 3}, {60, 0}, {67, 0}, {5, 0}, {0, 0}}) {
        EXPECT_EQ(goals.checkCollectionColor(As<M_ItemColor>(colour)), slot) << colour;
    }
    EXPECT_EQ(goals.CheckLeakColor(), Collections::Item_R);
}

TEST(Score, CountsAfterTwiceItsDelayAndLightsAStarAtItsThreshold) {
    Play play(Level().Stars(300, 700, 900));
    Score& score = play.level().score;
    score.addScore(700, {0, 0}, 0.2f, kWhite);
    // Twice 0.2 is 0.4 seconds: at 0.35 the points are still pending, at 0.5 they have landed.
    // Reaching 700 exactly is enough for the second star.
    play.Wait(0.35f);
    EXPECT_EQ(score.m_scoreInLevel(), 0);
    EXPECT_EQ(score.scoreWithPending(), 700);
    play.Wait(0.15f);
    EXPECT_EQ(score.m_scoreInLevel(), 700);
    EXPECT_EQ(UIHeadManager::Instance->scoreBar.lightStar, 2);
}

TEST(Moves, IncludeTheExtraOnesThatThePlayerHolds) {
    Play play(Level().Moves(20), {.before = [] {
                  M_GameData::SetAddOneMoveChance(2);
                  M_GameData::SetAddRewardMoveChance(3);
              }});
    play.Wait(8);
    // One of the two single extras and all three reward moves are used: 20 + 1 + 3 = 24.
    EXPECT_EQ(play.Moves(), 24);
    EXPECT_EQ(M_GameData::AddOneMoveChance(), 1);
    EXPECT_EQ(M_GameData::AddRewardMoveChance(), 0);
}

TEST(Moves, AreIdleFromTheSixthWithoutProgress) {
    Play play(Level().Goal(Red, 10));
    Moves& moves = play.level().moves;
    for (int move = 0; move < 8; ++move) moves.moveOnce();
    // The first five moves are free, so 8 without progress count as 3. Progress on the last one
    // makes it 7 - 5 = 2.
    EXPECT_EQ(moves.UnFeedBackSteps, 3);
    play.level().goals.AddCollection(1, 8);
    EXPECT_EQ(moves.UnFeedBackSteps, 2) << "the last of them did make progress";
    EXPECT_FLOAT_EQ(moves.AverageContributeRatio(), 0.8f / 8);
}

TEST(Moves, OneCanBeGivenBack) {
    Play play{Level()};
    play.PassTurn();
    play.level().moves.restoreOnce();
    EXPECT_EQ(play.Moves(), 20);
}

TEST(LevelManager, TellsTheTimePlayedAndLoadsTheNextLevel) {
    Play play{Level()};
    play.WaitUntil([&] { return play.level().SecondsPlayed() == 65; }, 70);
    EXPECT_EQ(play.level().getUseTime(), "00:01:05");
    play.level().LoadNextLevel();
    play.Wait(1);
    EXPECT_EQ(play.level().MapCount, 101);
}

TEST(BossBlocks, AskForARefillHalfASecondAfterTheBossLeaves) {
    Play play{Level()};
    play.level().StartRoutine(play.level().boss.bossPosReset());
    EXPECT_NEAR(play.WaitUntil([&] { return play.State() != M_GameState::playing; }), 0.5, 0.05);
}

TEST(LevelEnding, AContinueGivesFiveMovesAndOnlyBoughtOnesCount) {
    Play play{Level()};
    LevelManager& level = play.level();
    // Below zero counts as none left: the first continue ends at 5, not at 4. AdsRevive adds 5
    // more but leaves ReviveTime at 1.
    level.StepLeft = -1;
    level.ending.EndLevel(false);
    level.ending.Revive();
    EXPECT_EQ(play.Moves(), 5);
    level.ending.AdsRevive();
    EXPECT_EQ(play.Moves(), 10);
    EXPECT_EQ(level.ending.ReviveTime, 1);
    EXPECT_FALSE(level.isGameOver);
}

TEST(LevelEnding, AWinKeepsTheMovesLeftFreesTheLifeAndCountsOnceForTheEvent) {
    Play play(Level().Goal(Red, 3).Moves(4).Pieces({". . R", "R R ."}), {.before = [] {
                  M_GameData::SetIsInActivityEnergy(true);
                  M_GameData::SetActivityEnergyIndex(2);
                  M_GameData::SetActivityEnergyTotalWinBefLv(7);
              }});
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.Moves() == 0; });
    // The moves left at the win, 4 - 1 = 3, have been used up by now. Collecting again must not
    // overwrite that 3 with 0.
    play.level().goals.AddCollection(1, 1);
    EXPECT_EQ(play.level().ending.m_StepLeft_Win, 3);
    EXPECT_FALSE(M_GameData::getHeartUse());

    play.WaitUntil([] { return M_GameData::GetActivityEnergyTakePrize(); });
    EXPECT_EQ(M_GameData::GetActivityEnergyTotalWinCurLv(), 8);
    // With the flag cleared, a second count would show: HarvestEnd must not set it again for a win
    // already counted.
    M_GameData::SetActivityEnergyTakePrize(false);
    play.level().ending.HarvestEnd();
    play.Wait(1);
    EXPECT_FALSE(M_GameData::GetActivityEnergyTakePrize());
}

TEST(LevelEnding, AWinOnTheLastMoveOfABombBoxIsAWin) {
    Play play(Level().Goal(Red, 3).Moves(3).Line("BOMB 1/1/0").Pieces({". . R", "R R . . . 27"}));
    // This one swap meets the goal and uses up the box's last move, although the level has moves
    // to spare. The win has to take precedence.
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Result(), LevelResult::Won);
    EXPECT_FALSE(play.level().isGameOver);
    EXPECT_FALSE(M_GameData::getHeartUse());
}

TEST(LevelGuide, AcceptsOnlyTheCellsInEachStepsWindow) {
    // A step is twelve numbers. The third to sixth give the window's middle and its size, measured
    // between the middles of the outermost cells, so 2/7/2/0 spans columns 1 to 3 of row 7 and
    // 4/4/0/0 a single cell.
    Play play(Level().Guide("/0/0/2/7/2/0/0/0/0/0/0/0/0/0/4/4/0/0/0/0/0/0/0/0"));
    LevelGuide& guide = play.level().guide;
    const auto allowed = [&] {
        std::vector<Cell> cells;
        std::ranges::copy_if(kCellsByRow, back_inserter(cells),
                             [&](Cell cell) { return guide.CheckGuidePos(IndexToPixel(cell), true); });
        return cells;
    };
    play.Wait(3);
    EXPECT_EQ(allowed(), CellsOfRectangle({1, 7}, 3, 1));
    guide.GuideOver();
    EXPECT_EQ(allowed(), (std::vector<Cell>{{4, 4}}));
    guide.GuideOver();
    // With only two steps, this third call finds none to end and must leave the guide over.
    guide.GuideOver();
    EXPECT_TRUE(guide.isGuidingOver);
    EXPECT_EQ(SizeOf(allowed()), kCellCount);
}

TEST(HandOuts, OfBottlesAndGiftsAreMadeInTurnAndLetThePlayGoOn) {
    Play play(Level().Pieces({"26 . . B"}).Colours({Green, Yellow, Violet, Orange}));
    HandOuts& handOuts = play.level().handOuts;
    handOuts.AddMagicBottle({3, 0}, {{8, 8}}, Blue);
    handOuts.AddPositiveCreate_SantaGift(play.Piece({0, 0})->Get<StoneManager>());
    play.Wait(5);
    play.Settle();
    EXPECT_EQ(play.Piece({8, 8})->m_Color, Blue);
    // The level's colours leave out red and blue, so the red piece must come from the gift and the
    // blue one at {8, 8} from the bottle.
    EXPECT_EQ(play.Count(Red), 1);
    EXPECT_FALSE(handOuts.TryDoPC());
    EXPECT_EQ(play.State(), M_GameState::playing);
}

TEST(BossBlocks, TurnFreeOrdinaryPiecesIntoBlockers) {
    using enum BossBlocks::Block;
    Play play(Level().Pieces({". . . R- #"}));
    BossBlocks& boss = play.level().boss;
    EXPECT_TRUE(boss.BossTryCreateBlock({0, 0}, Stone));
    EXPECT_TRUE(boss.BossTryCreateBlock({1, 0}, Lock));
    EXPECT_TRUE(boss.BossTryCreateBlock({2, 0}, BombBox));
    // Refused because the cell has just been given a lock; the next one is refused because its
    // piece is not an ordinary one.
    EXPECT_FALSE(boss.BossTryCreateBlock({1, 0}, Stone));
    EXPECT_FALSE(boss.BossTryCreateBlock({3, 0}, Lock));
    play.Settle();
    EXPECT_EQ(play.Piece({0, 0})->ItemType, M_ItemType::Stone);
    EXPECT_EQ(play.Cover({1, 0}), M_SquareState::Lock1);
    EXPECT_EQ(play.Piece({2, 0})->m_Power, 5);

    std::vector<Cell> scorched;
    for (Cell cell : {Cell{5, 5}, Cell{5, 5}, Cell{4, 0}}) boss.AddScorechedPos(scorched, cell);
    EXPECT_EQ(scorched, (std::vector<Cell>{{5, 5}}));

    EXPECT_FALSE(boss.checkPositiveBossPos({3, 0}));
    // The mark on {7, 7} also rules out {6, 6}, since the place asked about reaches beyond its own
    // cell.
    play.board().FloorPool[{7, 7}]->setBossPosition();
    EXPECT_FALSE(boss.checkPositiveBossPos({6, 6}));
    boss.ResetBossPoses();
    EXPECT_TRUE(boss.checkPositiveBossPos({6, 6}));
}

}  // namespace
}  // namespace quintaro
