/*
 * Plays the Pearl ladder through real arrivals on the map. A test writes the saved progress first
 * and then calls Arrive, because the popup takes the marker's place, the claim and the fall from
 * that save. The shells, the marker and the save are then read back while game time is stepped on.
 * Gifts stand at slots 4, 7 and 10, and the saved reward index counts those already claimed. The
 * win, prize and fail flags are spent by the display, so the order in which they are read matters.
 */
#include <gtest/gtest.h>

#include "events/event_popup_test.h"
#include "events/kinds/pearl/pearl_popup.h"
#include "events/manager/map_visit.h"
#include "events/popups/activity_popup_base.h"
#include "support/board_driver.h"
#include "support/bot.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class PearlLadder : public EventPopupTest {
protected:
    // Empty while the popup is closed. The helpers below go through it without a check, so a test
    // first waits until it is there.
    static Ref<ActivityPearl> Popup() { return PopupOf<ActivityPearl>(); }
    static Ref<Object> Slot(int number) { return Popup()->object()->FindDeep("Slot" + std::to_string(number)); }
    static std::string SlotPicture(int number) { return Slot(number)->Get<Image>()->picture.name(); }
    /// Whether the player's marker stands on that shell.
    static bool StepIsOn(int number) {
        return glm::distance(Popup()->object()->FindDeep("Step")->position(), Slot(number)->position()) < 1;
    }

    /// Back on the map from the ladder's level that won its first gift, at its fourth step.
    void ArriveAfterWinningTheFirstGift() {
        StartSolo(ActivityName::Pearl);
        // The saved level is the next one to play, so 5 means that the fourth has just been won.
        SetActivityLevel(5);
        SetActivityTakePrize(true);
        SetActivityWin(true);
        SetIsInActivity(true);
        Arrive(kFurthest);
    }

    /// Back on the map from an event level that was lost after a life was put at stake.
    void ArriveAfterLosing(int level) {
        // The caller starts the event first. The level is the one that was lost, and a life at
        // stake without a win flag is what makes the return a loss.
        SetActivityLevel(level);
        SetIsInActivity(true);
        SetActivityIsUseHeart(true);
        Arrive(kFurthest);
    }
};

TEST_F(PearlLadder, AWonLevelLoadsThroughTheCurtainAndOpensTheNextShell) {
    StartSolo(ActivityName::Pearl);
    Arrive(kFurthest);
    game.PressWhenReady("Play");
    BoardDriver driver(game);
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "LevelScene"; }, 10));
    driver.Settle();
    // Only the last five digits are compared, so 310001 would pass as well as 10001.
    EXPECT_EQ(getMapLevel() % 100000, 10001);
    // The seed is fixed so that the bot plays the same way in each run; the rest of the test needs
    // a win.
    const BotGame played = Bot(driver, {.seed = 7}).PlayLevel();
    ASSERT_EQ(played.result, LevelResult::Won) << played.movesMade << " " << played.ranOutOfMatches;
    game.Wait(3);
    EXPECT_EQ(GetActivityLevel(), 2);
    // The first gift is at slot 4, so winning level 1 leaves no prize to take.
    EXPECT_FALSE(GetActivityTakePrize());

    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 20));
    // Read as soon as the popup is there: the marker starts on the old shell and only then moves
    // to the new one.
    EXPECT_TRUE(StepIsOn(1));
    ASSERT_TRUE(game.WaitUntil([] { return Popup()->canPlay && StepIsOn(2); }, 5));
    EXPECT_EQ(Slot(2)->GetInChildren<Skeleton>()->ClipName(), "open_wait");
    // Showing the step spends the win.
    EXPECT_FALSE(GetActivityWin());
}

TEST_F(PearlLadder, WinningTheLevelBeforeAGiftBringsItsBoxIntoView) {
    StartSolo(ActivityName::Pearl);
    // Level 3 was just won, so the marker moves to slot 4, the first one with a gift.
    SetActivityLevel(4);
    SetActivityWin(true);
    SetIsInActivity(true);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 20));
    ASSERT_TRUE(game.WaitUntil([] { return Popup()->canPlay && StepIsOn(4); }, 5));
    const Ref<Skeleton> box = Slot(4)->Find("GiftBox")->Get<Skeleton>();
    EXPECT_TRUE(box->object()->active());
    EXPECT_EQ(box->ClipName(), "XH");
    EXPECT_FALSE(GetActivityWin());
}

TEST_F(PearlLadder, AGiftPartWayUpPaysOnceAndTheLadderGoesOnWithoutASecondPopup) {
    ArriveAfterWinningTheFirstGift();
    game.Wait(0.3);
    ASSERT_TRUE(Popup());
    // Closing as the claim starts would leave the prize to be claimed again.
    Popup()->ClosePopup();
    // A second is enough for an accepted close to finish, so a popup that is still there has
    // ignored the call.
    game.Wait(1);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Claim(), Info(ActivityName::Pearl).rewardGroups[0].rewardPairGroup[0].number);
    // The index moves from 0 to 1, which makes the gift of slot 7 the next one due.
    EXPECT_EQ(GetActivityNextRewardIndex(), 1);
    EXPECT_FALSE(GetActivityTakePrize());
    ASSERT_TRUE(game.WaitUntil([] { return Popup() && Popup()->canPlay && StepIsOn(5); }, 5));
    EXPECT_TRUE(Slot(4)->Find("OpenGift")->activeSelf());
    EXPECT_FALSE(GetActivityIsEnd());

    // The next arrival pays nothing again; the passed gift shows opened.
    Popup()->ClosePopup();
    game.Wait(1);
    // Taken after the claim, so that a second payment would show as a difference.
    const int coins = GetPlayerGold();
    Arrive(kFurthest);
    game.PressWhenReady("OtherActivity");
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(2);
    EXPECT_EQ(GetPlayerGold(), coins);
    EXPECT_EQ(SlotPicture(4), "ui/icons/gift_open");
    EXPECT_TRUE(StepIsOn(5));
}

TEST_F(PearlLadder, ATapOnAGiftTellsItsRewards) {
    StartSolo(ActivityName::Pearl);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return Popup() && Popup()->canPlay; }, 5));
    game.Wait(1);
    ExpectStepTips(ActivityName::Pearl, {"Slot4", "Slot7", "Slot10"});
}

TEST_F(PearlLadder, ALossClosesTheShellsFromTheTopAndKeepsTheClaimedGift) {
    StartSolo(ActivityName::Pearl);
    // The first gift counts as claimed, which is why slot 4 has to stay open through the loss.
    SetActivityNextRewardIndex(1);
    ArriveAfterLosing(6);
    // The save falls back to level 1 on arrival, while the popup still shows the marker on shell 6
    // and plays the fall afterwards.
    EXPECT_EQ(GetActivityLevel(), 1);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    EXPECT_TRUE(StepIsOn(6));
    // The flag is cleared once the fall has been shown.
    ASSERT_TRUE(game.WaitUntil([] { return !MapVisit().activityIsFail; }, 10));
    game.Wait(1.5);
    EXPECT_TRUE(Popup()->canPlay);
    EXPECT_TRUE(StepIsOn(1));
    // Slot 4 is left out because it holds the claimed gift, checked below.
    for (const int number : {2, 3, 5, 6}) EXPECT_EQ(SlotPicture(number), "ui/pearl/shell_closed") << number;
    EXPECT_EQ(SlotPicture(4), "ui/icons/gift_open");
    EXPECT_FALSE(Slot(4)->Find("Gift/Picture")->activeSelf());
    // Slot 1 ends with an open pearl.
    EXPECT_EQ(Slot(1)->GetInChildren<Skeleton>()->ClipName(), "open_wait");
}

TEST_F(PearlLadder, LosingAnUnclaimedGiftLevelPutsItsClosedGiftBack) {
    StartSolo(ActivityName::Pearl);
    // No gift has been claimed here, so slot 4 must look as it did before the player reached it.
    ArriveAfterLosing(4);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    ASSERT_TRUE(game.WaitUntil([] { return !MapVisit().activityIsFail; }, 10));
    game.Wait(1.5);
    EXPECT_FALSE(Slot(4)->Find("GiftBox")->activeSelf());
    EXPECT_TRUE(Slot(4)->Find("Gift/Picture")->activeSelf());
    EXPECT_EQ(SlotPicture(4), "ui/pearl/shell_closed");
}

TEST_F(PearlLadder, TheTopGiftCompletesTheEventAndStampsTheCalendar) {
    StartSolo(ActivityName::Pearl);
    const int total = Info(ActivityName::Pearl).totalLevel;
    // One past the last level means that the whole ladder is won.
    SetActivityLevel(total + 1);
    // Two gifts are claimed, so the third and last, at slot 10, is due.
    SetActivityNextRewardIndex(2);
    SetActivityTakePrize(true);
    SetActivityWin(true);
    SetIsInActivity(true);
    Arrive(kFurthest);
    game.Wait(0.3);
    ASSERT_TRUE(Popup());
    EXPECT_GT(Claim(), 0);
    EXPECT_TRUE(GetActivityIsEnd());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Pearl));
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(game.FindButton("OtherActivity"));
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST_F(PearlLadder, APartWayClaimShowsItsLoneGiftInTheMiddleAndNothingOverTheOnceMoreOffer) {
    ArriveAfterWinningTheFirstGift();
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.PressWhenReady("Box");
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Open").has_value(); }, 5));
    // Lets the gift finish its entrance before its place is measured.
    game.Wait(0.5);
    const Ref<Object> gift = FindObject("Gift1");
    // Unseen gives nothing when the object can be seen.
    EXPECT_EQ(game.Unseen(gift), std::nullopt);
    EXPECT_NEAR(Game::PixelOf(gift).x, game.options().width / 2.0, 2) << "a lone gift sits in the middle";
    game.Press("Open");
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Video").has_value(); }, 3));
    // The second look comes 3.5 seconds after the offer appeared, so that anything rising over it
    // late is caught too.
    for (const double wait : {0.5, 3.0}) {
        game.Wait(wait);
        const Ref<Object> offer = FindObject("OnceMore(Clone)");
        ASSERT_TRUE(offer);
        EXPECT_EQ(game.Unseen(offer->FindDeep("Title")), std::nullopt) << wait;
        const Ref<Object> slot = offer->FindDeep("Slot0");
        EXPECT_EQ(game.Unseen(slot), std::nullopt) << wait;
        EXPECT_NEAR(Game::PixelOf(slot).x, game.options().width / 2.0, 2) << "a lone gift sits in the middle";
        EXPECT_FALSE(game.Seen(Popup()->object()->FindDeep("Step"))) << "the marker stays under the offer";
    }
}

}  // namespace
}  // namespace quintaro
