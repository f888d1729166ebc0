/*
 * Checks the Candy Boom event from the level that fills its bar to the popup that pays for it. Its
 * saved state is a step, the step to follow, a count and a flag that asks for the popup; StartBoom
 * sets the first three, and a won level or ArriveFull raises the flag. An arrival on the map uses
 * up the flag and opens the popup, where Play, Box and Open claim a full bar in that order. The
 * other tests close the popup early, kill the game midway, let the event run out or queue it
 * behind other events.
 */
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/save/daily_rewards.h"
#include "core/tuning/vals.h"
#include "events/event_popup_test.h"
#include "events/kinds/candy_boom/candy_boom_popup.h"
#include "events/kinds/delicious_candy/delicious_candy_popup.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/lucky_eggs/lucky_eggs_popup.h"
#include "events/manager/daily_draw.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// The refresh comes first, so the three values set after it stand whatever it writes itself.
void StartBoom(int level, int next, int count) {
    RefreshCandyBoom(M_Functions::GetTodaysDate());
    SetCandyBoomLevel(level);
    SetCandyBoomLevelNext(next);
    SetCandyBoomTargetCollectCount(count);
}

/// A level of one move whose winning swap sets off a striped piece.
Level WithAStripe() {
    // Moving the upper red piece down completes "R- R R", which meets the goal of three and sets
    // off the striped piece in the same move.
    return Level().Goal(Red, 3).Moves(1).Stars(1, 2, 3).Pieces({". . R", "R- R ."});
}

TEST(CandyBoom, TheSpecialsFiredInAWonLevelFillTheBarAndAFullOneAsksForThePopup) {
    // Step 1 asks for 50, so at 49 a single special is enough. The lost game starts from the same
    // state and must keep its 49.
    LastMove won([] { StartBoom(1, 2, 49); }, WithAStripe());
    won.Win();
    won.Wait(3);
    EXPECT_GE(CandyBoomTargetCollectCount(), 50);
    EXPECT_TRUE(IsCandyBoomPopupReadyShow());

    LastMove lost([] { StartBoom(1, 2, 49); }, WithAStripe());
    lost.Lose();
    lost.Wait(3);
    EXPECT_EQ(CandyBoomTargetCollectCount(), 49);
    EXPECT_FALSE(IsCandyBoomPopupReadyShow());
}

class CandyBoomPopup : public EventPopupTest {
protected:
    static Ref<ActivityCandyBoom> Popup() { return PopupOf<ActivityCandyBoom>(); }

    /// Back on the map after the win that filled the bar.
    void ArriveFull(int level, int next) {
        // A count of 130 is more than steps 1 and 2 ask for, 50 and 80, so the bar is full with
        // either. The flag then makes the arrival open the popup without a press.
        game.StartServices();
        SetRefreshActivityDay(M_Functions::GetTodaysDate());
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
        StartBoom(level, next, 130);
        SetIsCandyBoomPopupReadyShow(true);
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return Popup().operator bool(); }, 3));
        game.Wait(1.5);
    }
};

TEST_F(CandyBoomPopup, AFullBarIsClaimedOnceAndTheNextCycleBeginsWithTheGiftThatWaited) {
    // Step 2 of the configuration: 40 coins and a hammer.
    ArriveFull(2, 3);
    // The arrival has used up the flag, so the popup will not come up again by itself.
    EXPECT_FALSE(IsCandyBoomPopupReadyShow());
    EXPECT_TRUE(Popup()->isFull);
    EXPECT_TRUE(game.Shows("130/80"));
    const int coins = GetPlayerGold();
    game.PressWhenReady("Play");
    // From the claim until the claw brings the new gift, the popup stays.
    EXPECT_TRUE(Popup()->isEnd);
    game.PressWhenReady("Box");
    // Opening the box pays nothing yet; the step changes only with the Open press that follows.
    EXPECT_EQ(CandyBoomLevel(), 2);
    game.PressWhenReady("Open");
    // The next cycle begins in the frame of the pay.
    EXPECT_EQ(GetPlayerGold() - coins, 40);
    // The step that waited, 3, becomes the current one, and another is drawn to wait behind it.
    EXPECT_EQ(CandyBoomLevel(), 3);
    EXPECT_NE(CandyBoomLevelNext(), 3);
    EXPECT_EQ(CandyBoomTargetCollectCount(), 0);
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::CandyBoom));
    // The claw waits for the once-more offer, and the popup takes no close until the claw has brought the new gift.
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Video").has_value() && !game.FindButton("Box"); }, 3));
    game.Wait(0.5);
    game.Press("Button_Close");
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Button_Close").has_value(); }, 2));
    game.Wait(0.5);
    EXPECT_TRUE(Popup()->isEnd);
    // This press falls on the popup while isEnd still holds, so it must be ignored.
    game.Press("Button_Close");
    game.Wait(0.5);
    EXPECT_TRUE(Popup());
    ASSERT_TRUE(game.WaitUntil([] { return Popup() && !Popup()->isEnd; }, 6));
    // Step 3 asks for 120 and starts from 0: the 50 that 130 had beyond the last target of 80 is
    // not carried over.
    EXPECT_TRUE(game.Shows("0/120"));
    EXPECT_FALSE(Popup()->isFull);
    // Claiming did not end the event.
    EXPECT_GT(GetCandyBoomTimeLeftInSeconds(), 0);
    game.Wait(3);
    game.PressWhenReady("Button_Close");
    game.Wait(1.5);
    EXPECT_FALSE(Popup());
    // Still 40, so neither the new gift nor the closing has paid a second time.
    EXPECT_EQ(GetPlayerGold() - coins, 40);
    EXPECT_TRUE(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::CandyBoom)));
}

TEST_F(CandyBoomPopup, AGameKilledAfterThePayDoesNotOfferTheSameCycleAgain) {
    ArriveFull(1, 2);
    game.PressWhenReady("Play");
    game.PressWhenReady("Box");
    // Killed before the pack pays: the cycle is still full and waits.
    game.Kill();
    EXPECT_EQ(CandyBoomLevel(), 1);
    EXPECT_EQ(CandyBoomTargetCollectCount(), 130);

    HaveSeenTheDaysVipOffer();
    // The first arrival used up the flag, so it has to be raised again for the popup to open after
    // the restart.
    SetIsCandyBoomPopupReadyShow(true);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return Popup().operator bool(); }, 3));
    game.Wait(1.5);
    const int coins = GetPlayerGold();
    game.PressWhenReady("Play");
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    // The kill follows the pay at once. Coins, step and count must all be in the save by then, as
    // coins saved without the new step would let the same cycle be claimed twice.
    game.Kill();
    EXPECT_EQ(GetPlayerGold() - coins, 40);
    EXPECT_EQ(CandyBoomLevel(), 2);
    EXPECT_EQ(CandyBoomTargetCollectCount(), 0);
}

TEST_F(CandyBoomPopup, APlayThatIsNotFullClosesAndTheEndOfTheWindowClosesThePopup) {
    ArriveFull(1, 2);
    game.PressWhenReady("Button_Close");
    game.Wait(1.5);
    // The count is lowered while the popup is closed, so the next opening shows the bar at 10 of
    // 50.
    SetCandyBoomTargetCollectCount(10);
    game.Press("RandomActivity");
    ASSERT_TRUE(game.WaitUntil([] { return Popup().operator bool(); }, 3));
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("10/50"));
    game.PressWhenReady("Play");
    game.Wait(1.5);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(CandyBoomTargetCollectCount(), 10);

    game.Wait(1.1);
    game.Press("RandomActivity");
    ASSERT_TRUE(game.WaitUntil([] { return Popup().operator bool(); }, 3));
    // One second past the time left ends the event while its popup is open, and the popup has to
    // close without a press.
    game.MoveClock(GetCandyBoomTimeLeftInSeconds() + 1);
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 4));
    EXPECT_LE(GetCandyBoomTimeLeftInSeconds(), 0);
}

TEST_F(CandyBoomPopup, OnArrivalTheLuckyEggsTheCandyAndTheCandyBoomOpenInTurn) {
    game.StartServices();
    SetRefreshActivityDay(M_Functions::GetTodaysDate());
    SetDailyBonusClaimed();
    HaveSeenTheDaysVipOffer();
    // All three events ask for their popup before a single arrival, so the order in which they
    // open is the map's choice and not that of the calls here.
    RefreshLuckyEggs(M_Functions::GetTodaysDate());
    SetIsLuckyEggReady(true);
    RefreshDeliciousCandy(M_Functions::GetTodaysDate());
    SetIsDeliciousCandyPopupReadyShow(true);
    StartBoom(1, 2, 130);
    SetIsCandyBoomPopupReadyShow(true);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return PopupOf<ActivityLuckyEggs>().operator bool(); }, 3));
    EXPECT_FALSE(PopupOf<ActivityDeliciousCandy>());
    game.Wait(1.5);
    game.Press("Button_Close");
    // Closing the eggs brings up a question first, and QuitButton is its yes. The other two popups
    // close without one.
    game.PressWhenReady("QuitButton");
    ASSERT_TRUE(game.WaitUntil([] { return PopupOf<ActivityDeliciousCandy>().operator bool(); }, 3));
    EXPECT_FALSE(Popup());
    game.Wait(1.5);
    game.Press("Button_Close");
    ASSERT_TRUE(game.WaitUntil([] { return Popup().operator bool(); }, 3));
    EXPECT_FALSE(IsCandyBoomPopupReadyShow());
    game.Wait(1.5);
    game.Press("Button_Close");
    game.Wait(1.5);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(PopupOf<ActivityLuckyEggs>());
}

TEST_F(CandyBoomPopup, InTestModeThePlusButtonsAddCountAndAHammer) {
    Vals::Inst()._isTestMod = true;
    ArriveFull(1, 2);
    // The bar was full on arrival. It is emptied and the popup opened anew, so that the 30 added
    // by the button shows as 30 of 50.
    SetCandyBoomTargetCollectCount(0);
    game.Press("Button_Close");
    game.Wait(1.5);
    game.Press("RandomActivity");
    ASSERT_TRUE(game.WaitUntil([] { return Popup().operator bool(); }, 3));
    game.Wait(1.5);
    game.Press("AddCount");
    EXPECT_EQ(CandyBoomTargetCollectCount(), 30);
    EXPECT_TRUE(game.Shows("30/50"));
    game.Press("Button_Close");
    game.Wait(1.5);

    RefreshLuckyEggs(M_Functions::GetTodaysDate());
    // The eggs began after the arrival, so the map's event buttons are refreshed before one of
    // them is pressed.
    EventDraw::RefreshKindButtons();
    game.Wait(1.1);
    game.Press("StableActivity");
    ASSERT_TRUE(game.WaitUntil([] { return PopupOf<ActivityLuckyEggs>().operator bool(); }, 3));
    game.Wait(1.5);
    EXPECT_FALSE(IsLuckyEggReady());
    game.Press("AddCount");
    // For the eggs one press of the same button is enough to make them ready, and the egg can then
    // be pressed within two seconds.
    EXPECT_TRUE(IsLuckyEggReady());
    EXPECT_TRUE(game.WaitUntil([this] { return game.FindButton("Egg").has_value(); }, 2));
}

}  // namespace
}  // namespace quintaro
