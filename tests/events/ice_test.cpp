/*
 * Takes the Ice ladder through its life on the map: opening on arrival, playing a level from the
 * popup, claiming the last prize, and ending by the clock. The tests write the saved event state
 * first and arrive afterwards, since the arrival is what acts on it. Whole levels are played by a
 * bot through a board driver; the claim tests skip the play and write the state that a won ladder
 * leaves. Coins, the prize flag and the next reward index are checked together, because a claim
 * has to move them as one.
 */
#include <gtest/gtest.h>

#include "core/events/activity_config.h"
#include "core/util/wall_clock.h"
#include "events/kinds/ice/ice_popup.h"
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"
#include "map/map_test.h"
#include "support/board_driver.h"
#include "support/bot.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// The helpers use ASSERT, which returns from the helper alone, so the tests wrap their calls in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class IceLadder : public MapTest {
protected:
    static constexpr int kFurthest = 100;

    /// An Ice event runs, the day's draw is done, and nothing else is due on arrival.
    void StartIce() {
        game.StartServices();
        // With today recorded as drawn, the arrival has no reason to draw again and replace the
        // event started below.
        SetRefreshActivityDay(M_Functions::GetTodaysDate());
        ActivityManage::RefreshActivity(*Activity_Config::Inst().GetActivityInfo(ActivityName::Ice), 0);
    }

    /// Opens the ladder's level from its popup's Play and waits until its board takes moves.
    void PlayFromThePopup(BoardDriver& driver) {
        game.PressWhenReady("Play");
        ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "LevelScene"; }, 10));
        driver.Settle();
    }

    /// Plays ladder level 3 to a loss with its last move, turns down what follows and comes back to the ladder's popup.
    void LoseTheThirdLevel() {
        StartIce();
        // Written after StartIce, so that starting the event cannot put the ladder back to another
        // level.
        SetActivityLevel(3);
        HaveSeenTheDaysVipOffer();
        Arrive(kFurthest);
        BoardDriver driver(game);
        ASSERT_NO_FATAL_FAILURE(PlayFromThePopup(driver));
        // The ladder's levels have map numbers of their own: ladder level 3 is 110003, as level 1
        // is 110001.
        EXPECT_EQ(getMapLevel(), 110003);
        // With one move left, the bot's first move decides the level.
        LevelManager::Instance->StepLeft = 1;
        ASSERT_EQ(Bot(driver, {.carelessness = 1}).PlayLevel().result, LevelResult::Lost);
        // The continue offer, the failed popup and then what the arrival shows before the ladder are turned down.
        for (int taps = 0; taps < 20 && !(Scenes::Current() == "MapSence" && Popup()); ++taps) {
            game.Wait(1);
            // One button is pressed in a round and then the screen is looked at anew, since a
            // press may change it. The loop stops as soon as the ladder's popup is up on the map;
            // otherwise Button_Close would close that too.
            for (const char* name : {"QuitButton", "Claim", "Button_Close"}) {
                if (!game.FindButton(name)) continue;
                game.Press(name);
                break;
            }
        }
        // Twenty rounds may run out without the popup; the helper then fails here.
        ASSERT_TRUE(Popup());
    }

    static Ref<ActivityIce> Popup() {
        for (const Ref<Object> root : RootObjects()) {
            // A popup that is closing still stands among the roots but is doomed, and counts as
            // gone.
            if (const Ref<ActivityIce> ice = root->Get<ActivityIce>(); ice && !root->doomed()) return ice;
        }
        return {};
    }

    static int TotalLevels() { return Activity_Config::Inst().GetActivityInfo(ActivityName::Ice)->totalLevel; }
};

TEST_F(IceLadder, OpensOnTheFirstArrivalOfTheDayAndCountsDownOnItsButton) {
    StartIce();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(2);
    ASSERT_TRUE(Popup());
    // A new ladder begins at level 1, not 0.
    EXPECT_EQ(Popup()->activityLevel, 1);
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(game.FindButton("OtherActivity"));

    // The second arrival of the day opens nothing by itself; the button does.
    HaveSeenTheDaysVipOffer();
    // The VIP offer is marked as seen before this arrival too, so that the ladder is the one popup
    // in question.
    Arrive(kFurthest);
    game.Wait(2);
    EXPECT_FALSE(Popup());
    game.PressWhenReady("OtherActivity");
    game.Wait(1);
    EXPECT_TRUE(Popup());
}

TEST_F(IceLadder, ItsLevelsLoadThroughTheCurtainAndAWinClimbsOneSlot) {
    StartIce();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    BoardDriver driver(game);
    ASSERT_NO_FATAL_FAILURE(PlayFromThePopup(driver));
    EXPECT_EQ(getMapLevel(), 110001);
    const BotGame played = Bot(driver, {.seed = 3}).PlayLevel();
    ASSERT_EQ(played.result, LevelResult::Won);
    game.Wait(3);
    // The win has moved the saved level from 1 to 2 before the player is back on the map.
    EXPECT_EQ(GetActivityLevel(), 2);
    EXPECT_TRUE(GetActivityWin());
}

TEST_F(IceLadder, TheLastSlotsPrizeIsClaimedOnceThroughTheMapsBoxAndPack) {
    StartIce();
    // The saved level is the next one to play, so one past the total means a ladder climbed to its
    // end: on a ladder of 3 levels it is 4.
    SetActivityLevel(TotalLevels() + 1);
    SetActivityTakePrize(true);
    SetIsInActivity(true);
    SetActivityWin(true);
    // Read before the arrival, so that a payment at any later point shows as a gain.
    const int coins = GetPlayerGold();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(0.3);
    ASSERT_TRUE(Popup());
    // Closing during the claim would let the prize be claimed again.
    Popup()->ClosePopup();
    game.Wait(1);
    // The popup has refused to close and the claim can go on.
    EXPECT_TRUE(Popup());
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    game.Wait(3);
    EXPECT_GT(GetPlayerGold(), coins);
    EXPECT_FALSE(GetActivityTakePrize());
    EXPECT_TRUE(GetActivityIsEnd());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Ice));
    EXPECT_EQ(MonthlyActivityCalendarStamp(), 1) << "the finished ladder stamps the calendar";
    EXPECT_FALSE(game.FindButton("OtherActivity"));
}

TEST_F(IceLadder, APrizeWonBeforeTheEndIsClaimedAfterItAndTheEndedCountdownDrawsNothingOverIt) {
    StartIce();
    SetActivityLevel(TotalLevels() + 1);
    SetActivityTakePrize(true);
    SetIsInActivity(true);
    SetActivityWin(true);
    // Two days on, the event's time is over before the map is reached.
    game.MoveClock(2 * kSecondsPerDay);
    // Lets this arrival run the day's draw, which must clear the event but keep its unclaimed
    // prize.
    dayDrawn = false;
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(1);
    // Index 0 means that no ladder runs; the prize flag beside it is what still brings the popup
    // up.
    EXPECT_EQ(GetActivityIndex(), 0);
    EXPECT_TRUE(GetActivityTakePrize());
    ASSERT_TRUE(Popup());
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    game.Wait(3);
    EXPECT_FALSE(GetActivityTakePrize());
    EXPECT_EQ(GetActivityNextRewardIndex(), 1);
}

TEST_F(IceLadder, TheDrawSurvivesBeingEnteredAgainFromTheButtonsEndedCountdown) {
    StartIce();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(2);
    // Back from a won prize level after the end: showing the button runs its ended countdown, which draws again
    // inside this draw.
    SetActivityTakePrize(true);
    SetIsInActivity(true);
    SetActivityWin(true);
    game.MoveClock(2 * kSecondsPerDay);
    // No date equals -1, so the draw takes the day as not yet drawn.
    SetRefreshActivityDay(-1);
    EventDraw::RefreshAllActivityNew();
    EXPECT_EQ(GetActivityIndex(), 0);
    EXPECT_TRUE(GetActivityTakePrize());
    // The inner draw and the outer one must leave the day recorded as drawn.
    EXPECT_EQ(GetRefreshActivityDay(), M_Functions::GetTodaysDate());
}

TEST_F(IceLadder, AKillAtAnyFrameOfAClaimLeavesThePrizeWholeOrUnpaid) {
    StartIce();
    SetActivityLevel(TotalLevels() + 1);
    SetActivityTakePrize(true);
    const int coins = GetPlayerGold();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    // The check accepts two states. Unpaid: coins as before, the flag still set, the index 0.
    // Paid: more coins, the flag cleared, the index 1. A mixture, such as coins with the flag
    // still set, would pay twice at the next arrival.
    ASSERT_NO_FATAL_FAILURE(KillOnceClaimed([coins] {
        const bool paid = GetPlayerGold() > coins;
        EXPECT_EQ(GetActivityTakePrize(), !paid);
        EXPECT_EQ(GetActivityNextRewardIndex(), paid ? 1 : 0);
        return paid;
    }));
    // Taken after the kills, so the arrival below must add nothing.
    const int paid = GetPlayerGold();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(3);
    EXPECT_EQ(GetPlayerGold(), paid);
    EXPECT_FALSE(Popup());
}

TEST_F(IceLadder, ALostLevelSendsTheLadderBackAndAtItsEndTheButtonCountsOutAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(LoseTheThirdLevel());
    EXPECT_EQ(GetActivityLevel(), 1) << "a level lost with a life goes back to the foot of the ladder";
    game.Wait(4);
    game.PressWhenReady("Button_Close");
    game.Wait(2);

    ASSERT_TRUE(game.FindButton("OtherActivity"));
    // Finds the button anew at each call and reads its label, so it may be called only while the
    // button is on the map.
    const auto shownTime = [this] {
        return game.FindButton("OtherActivity")->object->Child("Visual/Timer/Label")->Get<Text>()->text();
    };
    // Three seconds are left here: about 1.5 at the first reading, 0.5 at the second, and none
    // after the last wait, when the button must be gone.
    game.MoveClock(GetActivityCountdown() - 3);
    game.Wait(1.5);
    const std::string before = shownTime();
    game.Wait(1);
    EXPECT_NE(shownTime(), before) << "the button counts down each second";
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("OtherActivity")) << "gone once the time is up";
    EXPECT_FALSE(Popup());
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IceLadder, WithUnlimitedLivesALostLevelLeavesTheLadderWhereItWas) {
    // The lives must be unlimited before the level is lost, because the loss is what sends the
    // ladder back.
    SetUnlimitedLivesTimeStamp(3600, ResourceItemType::Test);
    ASSERT_NO_FATAL_FAILURE(LoseTheThirdLevel());
    EXPECT_EQ(GetActivityLevel(), 3) << "no life was at stake";
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
