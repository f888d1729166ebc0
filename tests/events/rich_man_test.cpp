/*
 * Plays the board of the RichMan event, where a throw walks the figure over numbered points.
 * Points 7, 15, 22 and 26 hold prizes, point 0 is the start, and the others each lead to a level.
 * Tests write the saved point, the claimed prizes and the flag of the last level before Arrive
 * opens the board. The throw depends on the second of the wall clock, so Roll moves the clock to
 * get the face it wants. The saved point runs ahead of the figure, which is why both are checked.
 */
#include <gtest/gtest.h>

#include "core/util/wall_clock.h"
#include "engine/base/random.h"
#include "events/event_popup_test.h"
#include "events/kinds/rich_man/rich_man_popup.h"
#include "events/manager/map_visit.h"
#include "support/board_driver.h"
#include "support/bot.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class RichManBoard : public EventPopupTest {
protected:
    static Ref<ActivityRichMan> Popup() { return PopupOf<ActivityRichMan>(); }
    static Ref<Object> Point(int point) { return Popup()->object()->FindDeep("Point" + std::to_string(point)); }
    static bool FigureIsOn(int point) {
        return glm::distance(Popup()->object()->FindDeep("Figure")->position(), Point(point)->position()) < 1;
    }
    // Each prize point has its own saved number, and 1 means claimed.
    static bool Claimed(int point) { return keys::PrizeLevelPoint_RichMan[point].Get() == 1; }

    /// The board with the figure on that point and the dice free.
    void OpenAt(int point) {
        StartSolo(ActivityName::RichMan);
        // Saved before the arrival, because the popup that the arrival opens places the figure
        // from it.
        keys::LastPoint_RichMan.Set(point);
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    }

    /// Moves the wall clock on to a second whose throw shows that face, and throws.
    void Roll(int face) {
        // Repeats the throw's own draw: the second is the seed, and draws 0 to 5 stand for faces 1
        // to 6, so face 4 needs a 3.
        const auto gives = [face](int second) {
            Random::Seed(second);
            return Random::Range(0, 6) == face - 1;
        };
        // Counts the seconds up to the first fitting one, past the minute if need be: from second
        // 58 a wait of 3 tries second 1. The loop ends only if some second of the minute gives the
        // face.
        int wait = 0;
        while (!gives((DateTime::Now().second + wait) % 60)) ++wait;
        game.MoveClock(wait);
        Popup()->ClickDice();
    }
};

TEST_F(RichManBoard, PointsPlayEveryLevelOfTheSetOnce) {
    std::vector<int> levels;
    for (int point = 1; point < 26; ++point) {
        // The 25 points without the three prizes leave 22 levels. Each prize passed shifts the
        // numbering by one, so point 6 plays level 6, point 8 level 7 and point 16 level 14.
        if (point != 7 && point != 15 && point != 22)
            levels.push_back(ActivityRichMan::TransferLevelPointToMapIndex(point));
    }
    std::vector<int> expected(Info(ActivityName::RichMan).totalLevel);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(levels, expected);
}

TEST_F(RichManBoard, APrizeOnTheWayStopsTheFigureAndTheRestOfTheThrowStartsTheLevelBeyond) {
    OpenAt(5);
    EXPECT_TRUE(FigureIsOn(5));
    Roll(4);
    // Closing during the walk or the claim is ignored.
    game.Wait(0.8);
    // The throw is saved in full, 5 + 4 = 9, though the figure still has to stop at the prize on
    // 7.
    EXPECT_EQ(keys::LastPoint_RichMan.Get(), 9);
    Popup()->ClosePopup();
    game.Wait(0.5);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Claim(), Info(ActivityName::RichMan).rewardGroups[0].rewardPairGroup[0].number);
    EXPECT_TRUE(Claimed(7));
    EXPECT_EQ(GetActivityNextRewardIndex(), 1);
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "LevelScene"; }, 10));
    // Point 9 lies beyond one prize, so it plays level 8.
    EXPECT_EQ(GetActivityLevel(), 8);
    EXPECT_FALSE(keys::CompleteLastLevel_RichMan.Get());
}

TEST_F(RichManBoard, TheLastPrizeCompletesTheEventAndClosesTheBoard) {
    StartSolo(ActivityName::RichMan);
    for (const int point : {7, 15, 22}) keys::PrizeLevelPoint_RichMan[point].Set(1);
    SetActivityNextRewardIndex(3);
    keys::LastPoint_RichMan.Set(24);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    // 24 + 6 would be 30, but the board ends at 26 and the figure stops there.
    Roll(6);
    game.Wait(2.5);
    EXPECT_TRUE(FigureIsOn(26));
    EXPECT_GT(Claim(), 0);
    EXPECT_TRUE(GetActivityIsEnd());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::RichMan));
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    EXPECT_FALSE(game.FindButton("OtherActivity"));
}

TEST_F(RichManBoard, ATapOnAPrizeTellsItsRewards) {
    OpenAt(0);
    game.Wait(1);
    ExpectStepTips(ActivityName::RichMan, {"Point7", "Point15", "Point22", "Point26"});
}

TEST_F(RichManBoard, LandingOnAClaimedPrizeLetsTheDiceRollAgain) {
    OpenAt(5);
    keys::PrizeLevelPoint_RichMan[7].Set(1);
    // The prize was marked while the board was open, so it is closed and opened again to be built
    // from the new save.
    Popup()->ClosePopup();
    game.Wait(1);
    game.PressWhenReady("OtherActivity");
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    const int coins = GetPlayerGold();
    Roll(2);
    ASSERT_TRUE(game.WaitUntil([] { return !Popup()->doingSomthing; }, 5));
    EXPECT_TRUE(FigureIsOn(7));
    // A claimed prize has no level to play, so the last level counts as completed and the dice
    // stay free.
    EXPECT_TRUE(keys::CompleteLastLevel_RichMan.Get());
    EXPECT_EQ(GetPlayerGold(), coins);
    EXPECT_EQ(Scenes::Current(), "MapSence");
    EXPECT_TRUE(game.FindButton("Dice"));
}

TEST_F(RichManBoard, ALostLevelWalksBackOnceAndClaimedPrizesStayOpen) {
    StartSolo(ActivityName::RichMan);
    keys::PrizeLevelPoint_RichMan[7].Set(1);
    keys::LastPoint_RichMan.Set(12);
    keys::CompleteLastLevel_RichMan.Set(false);
    // Point 12 plays level 11, as the prize on 7 has none.
    SetActivityLevel(11);
    SetIsInActivity(true);
    SetActivityIsUseHeart(true);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    EXPECT_TRUE(FigureIsOn(12));
    EXPECT_TRUE(Point(7)->Find("Opened")->activeSelf());
    EXPECT_TRUE(Point(15)->Find("Closed")->activeSelf());
    // The walk back is over 1.5 + 12 * 0.3 = 5.1 seconds after the opening. The figure is looked
    // at just before, at 4.8, and just after, at 5.3.
    game.Wait(1.5 + 12 * 0.3 - 0.3);
    EXPECT_FALSE(FigureIsOn(0));
    game.Wait(0.5);
    EXPECT_TRUE(FigureIsOn(0));
    EXPECT_FALSE(Popup()->doingSomthing);
    EXPECT_TRUE(game.FindButton("Dice"));

    // Opened again in the same visit, the board does not walk back a second time.
    Popup()->ClosePopup();
    // The loss was already shown in this visit, so reopening must find the figure at the start at
    // once.
    game.Wait(1);
    game.PressWhenReady("OtherActivity");
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    EXPECT_TRUE(FigureIsOn(0));
    EXPECT_FALSE(Popup()->doingSomthing);
}

TEST_F(RichManBoard, AGameEndedBeforeTheBoardShowsTheWalkBackFindsTheDiceFreeAtTheStart) {
    StartSolo(ActivityName::RichMan);
    keys::LastPoint_RichMan.Set(12);
    keys::CompleteLastLevel_RichMan.Set(false);
    SetActivityLevel(11);
    SetIsInActivity(true);
    SetActivityIsUseHeart(true);
    // Back from the level, the daily bonus waits first, and the board would open only after it; the player quits.
    SetTurnRewardTime(M_Functions::GetTodaysDate() - 1);
    State().CanDailyBonusShow = true;
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Claim").has_value(); }, 5));
    ASSERT_FALSE(Popup());
    // The save is back at the start before any board has shown the walk.
    EXPECT_EQ(keys::LastPoint_RichMan.Get(), 0);
    // The new run knows only what was saved, so the dice must come free from the save alone.
    game.Restart();

    SetDailyBonusClaimed();
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1);
    EXPECT_TRUE(FigureIsOn(0));
    EXPECT_TRUE(game.FindButton("Dice"));
    // Play would offer the lost level again, though the figure no longer stands on its point.
    EXPECT_FALSE(game.FindButton("Play"));
    Roll(1);
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "LevelScene"; }, 10));
    EXPECT_EQ(getMapLevel() % 100000, 10001);
}

TEST_F(RichManBoard, ALevelLeftBeforeASwapOffersPlayForTheSamePoint) {
    StartSolo(ActivityName::RichMan);
    keys::PrizeLevelPoint_RichMan[7].Set(1);
    keys::LastPoint_RichMan.Set(9);
    keys::CompleteLastLevel_RichMan.Set(false);
    SetActivityLevel(8);
    // No life was put at stake, so this return is not a loss: the figure stays on 9 and its level
    // is still to be played.
    SetIsInActivity(true);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    EXPECT_TRUE(FigureIsOn(9));
    game.Wait(1);
    EXPECT_TRUE(game.FindButton("Play"));
    EXPECT_FALSE(game.FindButton("Dice"));
}

TEST_F(RichManBoard, AThrowFromTheStartPlaysARealLevelAndAWinFreesTheDice) {
    OpenAt(0);
    game.Wait(1);
    Roll(1);
    BoardDriver driver(game);
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "LevelScene"; }, 10));
    driver.Settle();
    // Kept to show after the win that the figure has not moved.
    const int point = keys::LastPoint_RichMan.Get();
    EXPECT_EQ(point, 1);
    EXPECT_EQ(getMapLevel() % 100000, 10001);
    const BotGame played = Bot(driver, {.seed = 3}).PlayLevel();
    ASSERT_EQ(played.result, LevelResult::Won);
    game.Wait(3);
    EXPECT_TRUE(GetActivityWin());
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 20));
    EXPECT_TRUE(FigureIsOn(point));
    game.Wait(1);
    EXPECT_TRUE(game.FindButton("Dice"));
    EXPECT_TRUE(keys::CompleteLastLevel_RichMan.Get());
}

}  // namespace
}  // namespace quintaro
