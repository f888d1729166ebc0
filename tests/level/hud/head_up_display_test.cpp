/*
 * Checks the parts of the level's display against the running game: goal slots, score bar, combo
 * praise, extra moves, the motion of the bars and the goals banner. Most tests open a level
 * through Play, change the goals, score or moves directly or by a swap, and then read the labels
 * and buttons on screen. Many results arrive by animation, so the waits belong to the checks:
 * state that changes at once is tested before a wait, and what has to move or roll is tested after
 * it.
 */
#include <gtest/gtest.h>

#include "board/effects/effect_lifetimes.h"
#include "core/save/game_data.h"
#include "level/hud/extra_moves.h"
#include "level/hud/goal_slots.h"
#include "level/hud/goal_spread.h"
#include "level/hud/goals_banner.h"
#include "level/hud/score_bar.h"
#include "level/hud/score_manager.h"
#include "levels/star_scores.h"
#include "platform/native/stand_in.h"
#include "support/game.h"
#include "support/play.h"

namespace quintaro {
namespace {

UIHeadManager& Hud() {
    // Looked up anew at each call, as some tests open several levels in turn. Needs a Play to be
    // alive.
    return *UIHeadManager::Instance;
}

std::string Shown(std::string_view label) {
    return Hud().object()->FindDeep(label)->Get<Text>()->text();
}

/// Plays down to five moves and waits for the video button.
void ReachVideoButton(Play& play) {
    // Spends a single turn, so the level must have been opened with six moves.
    play.PassTurn();
    play.WaitUntil([&] { return play.game().FindButton("AdsButton").has_value(); });
}

TEST(GoalSlots, WinTheLevelOnlyWhenAllAreFull) {
    Play play(Level().Goal(Red, 10).Goal(Blue, 4));
    GoalSlots& goals = Hud().goals;

    // Goal 1 gets 12 of 10 and goal 2 gets 1 of 4. The surplus does not count towards the ratio:
    // (1 + 0.25) / 2 = 0.625.
    goals.addOwnCount(1, 12);
    goals.addOwnCount(2, 1);
    EXPECT_TRUE(goals.IsFull(1));
    EXPECT_TRUE(play.game().Shows("1/4"));
    EXPECT_FLOAT_EQ(goals.LevelCompleteRatio(), 0.625f);
    EXPECT_EQ(goals.FindLeakCollection(false), 2);
    EXPECT_FALSE(play.level().isLevelEnd);

    // The need rises from 10 to 13 while 12 are collected, so a goal that was full is open again.
    // Filling goal 2 must then not end the level; the thirteenth red does.
    goals.AddNeedCount(1, 3);
    goals.addOwnCount(2, 3);
    EXPECT_FALSE(goals.IsFull(1)) << "a goal that spreads must be collected again";
    EXPECT_FALSE(play.level().isLevelEnd);

    goals.addOwnCount(1, 1);
    EXPECT_TRUE(play.level().isLevelEnd);
}

TEST(GoalSlots, SpreadOutAndCloseUpAgain) {
    Play play(Level().Goal(Red, 5).Goal(Blue, 5).Goal(Green, 5));
    // Measures from the first slot to the third, the outer two, so that it takes in the whole
    // spread.
    const auto width = [&goals = UIHeadManager::Instance->goals] { return goals.Position(3).x - goals.Position(1).x; };
    const float closed = width();
    const Ref<GoalSpread> spread = UIHeadManager::Instance->object()->Add<GoalSpread>();
    spread->ChangeCollectionPos(true);
    play.Wait(0.5f);
    EXPECT_NEAR(width(), closed + 200, 1);
    spread->ChangeCollectionPos(false);
    play.Wait(0.8f);
    EXPECT_NEAR(width(), closed, 1);
}

TEST(ScoreBar, RollsOverSmallGapsAndLightsAStarAtItsExactScore) {
    Play play(Level().Stars(10, 700, 2100));
    ScoreBar& bar = Hud().scoreBar;

    // The scores rise because one bar is used throughout. The pairs 9 and 10, and 699 and 700, sit
    // on either side of a threshold, which itself already counts.
    const std::pair<int, int> starsByScore[]{{9, 0}, {10, 1}, {699, 1}, {700, 2}, {5000, 3}};
    for (const auto& [score, stars] : starsByScore) {
        bar.showScore(score);
        // The star is lit as soon as the score is set, while the number needs the wait below to
        // roll up to it.
        EXPECT_EQ(bar.lightStar, stars) << score;
        play.Wait(0.6f);
        EXPECT_EQ(Shown("Text_Score"), std::to_string(score));
    }
}

TEST(ScoreBar, OffersOneStarInAChallenge) {
    Play play{Level()};
    Hud().scoreBar.initOneStarMode(500);
    // Far beyond the 500 that was set, yet no second star may light.
    Hud().scoreBar.showScore(9000);
    EXPECT_EQ(Hud().scoreBar.lightStar, 1);
}

TEST(ScoreBar, MarkersClearEachOtherExactlyWhenTheLevelToolSaysTheStarsStandApart) {
    // The level tool's rule holds the marker's width and the bar's length; this is where they must agree.
    const levels::StarScores cases[]{
        {23000, 28000, 33000},  // a marker's width apart
        {23000, 28500, 33000},  // the second a step too close to the third
        {22500, 23000, 33000},  // the first a step too close to the second
    };
    for (const levels::StarScores& stars : cases) {
        Play play(Level().Stars(stars[0], stars[1], stars[2]));
        // The markers are siblings on the bar, so their places along it compare directly.
        const auto marker = [](int n) {
            const Ref<Object> star = Hud().object()->FindDeep(fmt::format("Star{}", n));
            const Rect own = star->rect();
            // A rect is relative to its object's anchor position, so adding that gives the
            // marker's left and right edges on the bar.
            return std::pair{star->anchoredPosition().x + own.min.x, star->anchoredPosition().x + own.max.x};
        };
        float narrowest = std::numeric_limits<float>::max();
        for (int n = 1; n < 3; ++n) narrowest = std::min(narrowest, marker(n + 1).first - marker(n).second);
        // Compares two verdicts, so it fails both when the screen overlaps and the rule allows it
        // and when the rule is too strict. The small tolerance lets markers that exactly touch
        // pass despite rounding.
        EXPECT_EQ(narrowest > -0.01f, levels::StarsStandApart(stars))
            << fmt::format("{} gap {}", fmt::join(stars, "/"), narrowest);
    }
}

TEST(Combos, ArePraisedFromFifteenAndMoreSoFromTwenty) {
    Play play{Level()};
    for (const auto& [combos, praise] : {std::pair{14, 0}, {15, 1}, {19, 1}, {20, 2}}) {
        ScoreManager::Instance->Combos = combos;
        ScoreManager::Instance->evaluateCombos();
        play.Wait(0.5f);
        // Each praise is also checked for absence, so at 20 the weaker one must not show beside
        // the stronger.
        EXPECT_EQ(play.game().Shows("Tasty!"), praise == 1) << combos;
        EXPECT_EQ(play.game().Shows("Marvellous!"), praise == 2) << combos;
        // Lets the praise fade before the next count; one left over from 19 would fail the check
        // at 20.
        play.Wait(1.5f);
    }
}

TEST(ExtraMoves, AVideoGivesThreeOnceInALevel) {
    Play play(Level().Moves(6));
    StandIn::Instance().script.video = StandIn::Answer::Accept;
    ReachVideoButton(play);

    play.game().PressWhenReady("AdsButton");
    play.Wait(6);
    EXPECT_EQ(play.Moves(), 8);
    EXPECT_EQ(Shown("Step_Text"), "8");

    // Three turns bring the 8 moves back to 5, the count at which the button first came. It must
    // not come a second time.
    for (int i = 0; i < 3; ++i) play.PassTurn();
    play.Wait(4);
    EXPECT_EQ(play.Moves(), 5);
    EXPECT_FALSE(play.game().FindButton("AdsButton"));
}

TEST(ExtraMoves, SaveALevelThatRanOutWhileTheVideoPlayed) {
    Play play(Level().Moves(6));
    ReachVideoButton(play);
    play.game().PressWhenReady("AdsButton");
    // Takes the last moves away after the video has been asked for. The three it brings must undo
    // the game over, keep the BuyMoves offer away and leave a level that can be played on.
    play.level().StepLeft = 0;
    play.WaitUntil([&] { return play.level().isGameOver; });

    play.Wait(10);
    EXPECT_EQ(play.Moves(), 3);
    EXPECT_FALSE(FindObject("BuyMoves(Clone)"));
    play.PassTurn();
    EXPECT_EQ(play.Moves(), 2);
}

TEST(ExtraMoves, ASkippedVideoGivesNoneAndLeavesTheButton) {
    Play play(Level().Moves(6));
    StandIn::Instance().script.video = StandIn::Answer::Refuse;
    ReachVideoButton(play);

    play.game().PressWhenReady("AdsButton");
    play.Wait(6);
    EXPECT_EQ(play.Moves(), 5);
    EXPECT_TRUE(play.game().FindButton("AdsButton"));
}

TEST(ExtraMoves, AreNotOfferedWhenTheLevelIsWonDuringTheWarning) {
    // The winning swap is also the one that brings the moves down to five, so the win and the
    // warning fall together.
    Play play(Level().Moves(6).Goal(Red, 3).Pieces({". . R", "R R ."}));
    play.StartSwap({2, 1}, {2, 0});
    play.Wait(3);
    // Looks for the object rather than a pressable button, so even a hidden one would fail.
    EXPECT_FALSE(FindObject("AdsButton"));
}

TEST(ExtraMoves, TheGiftIsCountedOnce) {
    Play play(Level().Moves(20), {.before = [] {
                  M_GameData::SetSantaClausAward(M_GameData::SantaClausAwardType::AddOneMove);
                  M_GameData::SetAddOneMoveChance(2);
              }});
    play.WaitUntil([] { return static_cast<bool>(FindObject("PlusOne")); });
    play.Wait(2);
    EXPECT_EQ(play.Moves(), 21);
    EXPECT_EQ(Shown("Step_Text"), "21");
    // One of the two chances is used up, so the award itself remains until the second level start
    // takes the last.
    EXPECT_EQ(M_GameData::AddOneMoveChance(), 1);
    EXPECT_EQ(M_GameData::SantaClausAward(), M_GameData::SantaClausAwardType::AddOneMove);

    play.driver().OpenLevel(play.level().MapCount, 1);
    EXPECT_EQ(play.Moves(), 21);
    EXPECT_EQ(M_GameData::SantaClausAward(), M_GameData::SantaClausAwardType::Empty) << "that was the last";
}

TEST(ExtraMoves, TheOtherEntranceAndFlightEndWhereTheyShould) {
    Play play{Level()};
    ExtraMoves& extra = Hud().extraMoves;
    extra.AdsMoveIn();
    play.Wait(1);
    EXPECT_TRUE(play.game().FindButton("AdsButton"));

    bool hasLanded = false;
    extra.StartRoutine(extra.IAddMoveEffect([&] { hasLanded = true; }));
    // WaitUntil returns the time that passed, which gives the length of the flight. The flight
    // alone adds no moves; the count stays at 20.
    EXPECT_NEAR(play.WaitUntil([&] { return hasLanded; }), 0.8f, 0.05f);
    EXPECT_EQ(play.Moves(), 20);
}

TEST(ExtraMoves, AClipEventCanSendTheGiftOff) {
    Play play{Level()};
    const Ref<Object> gift = Hud().object()->Child("Gift");
    // Switched on first, or the check at the end would pass without the event having done
    // anything. The event is raised on an unrelated object and still has to find the gift.
    gift->SetActive(true);
    CreateObject("Relay")->Add<AnimEventDestroy>()->ShowEffect();
    EXPECT_FALSE(gift->active());
}

TEST(HudMotion, TheBottomBarComesInWithoutASkill) {
    Play play{Level()};
    play.WaitUntil([&] { return play.game().FindButton("Hammer").has_value(); }, 5);
    EXPECT_FALSE(FindObject("CollegeSkill"));
}

TEST(HudMotion, AWinLiftsTheBoardAndTheBonusPhaseCanBeSkipped) {
    // One swap fills the goal of three and leaves 59 moves for the bonus phase, in which Skip is
    // then pressed.
    Play play(Level().Moves(60).Goal(Red, 3).Pieces({". . R", "R R ."}));
    const float height = play.board().object()->position().y;
    play.StartSwap({2, 1}, {2, 0});
    play.game().PressWhenReady("Skip");
    play.WaitUntil([&] { return play.State() == M_GameState::levelComplete; });
    EXPECT_FLOAT_EQ(play.board().object()->position().y, height + 500);
    play.Wait(1);
    EXPECT_FALSE(play.game().FindButton("Skip"));
    EXPECT_FALSE(play.game().FindButton("Hammer"));
}

TEST(HudMotion, TheSkillCharacterLeavesWithTheBottomBarBeforeTheVictoryShow) {
    Play play(Level().Line("CS 12/0/20/1").Moves(60).Goal(Red, 3).Pieces({". . R", "R R ."}));
    const Ref<Object> hero = FindObject("SkillMan");
    // Taken before the swap, as the drop of more than 600 is measured from where the character
    // stands during play.
    const float standing = hero->anchoredPosition().y;
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.game().FindButton("Skip").has_value(); });
    // The victory show brings the same character on large; the small one must be gone by then.
    EXPECT_LT(hero->anchoredPosition().y, standing - 600);
}

TEST(GoalsBanner, ShowsTheGoalsAndLeaves) {
    Play play(Level().Goal(Red, 37));
    const Ref<LevelTargetManager> banner = LevelTargetManager::Create(13);
    play.Wait(1);
    EXPECT_EQ(banner->object()->FindDeep("Goal1")->GetInChildren<Text>()->text(), "37");
    // The level has one goal, so the second slot must be switched off.
    EXPECT_FALSE(banner->object()->FindDeep("Goal2")->active());
    EXPECT_EQ(banner->object()->GetInChildren<Skeleton>()->asset().path, "Heroes/Hero_B");
    // The banner removes itself, and the Ref turns empty once its object is gone.
    play.WaitUntil([&] { return !banner; }, 3);
}

}  // namespace
}  // namespace quintaro
