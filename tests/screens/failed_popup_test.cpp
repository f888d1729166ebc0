/*
 * Loses a level on its last move and follows what the failed popup leaves behind and where its
 * buttons lead. The callback given to LastMove sets up the saved state, Lose() brings up the
 * popup, and buttons are then pressed by name.
 */
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

TEST(FailedPopup, RecordsTheLossEndsTheStreaksAndClosesToTheMap) {
    LastMove play([] {
        JoinStreak(3);
        StartDoubleSweet(2);
        keys::WinTime.Set(4);
    });
    play.Lose();
    ASSERT_TRUE(Offers(play.game(), "TryAgain"));
    EXPECT_EQ(getHeart(), 4);
    EXPECT_EQ(FailTimes(), 1);
    EXPECT_EQ(GetWinTime(), 0);
    EXPECT_EQ(DoubleSweetStage(), 0);
    EXPECT_EQ(GetActivityEnergyOneWinBefLv(), 0);
    play.game().PressWhenReady("Button_Close");
    EXPECT_TRUE(ArrivesAt(play.game(), "MapSence"));
    // Still four: the loss took the life before the popup was up, and closing takes no second one.
    EXPECT_EQ(getHeart(), 4);
}

TEST(FailedPopup, AnotherTryNeedsALifeUnlessLivesAreUnlimited) {
    for (const bool unlimited : {false, true}) {
        LastMove play([unlimited] {
            SetHasGiftAdsGuided(true);
            UpdateHeart();
            if (unlimited) SetUnlimitedLivesTimeStamp(kSecondsPerHour, ResourceItemType::Test);
            // Without unlimited lives the loss spends the one life. With them the count starts at
            // 0, so the retry can rest on the time stamp alone.
            setHeart(unlimited ? 0 : 1);
        });
        play.Lose();
        play.game().PressWhenReady("TryAgain");
        play.game().Wait(2);
        EXPECT_EQ(play.game().FindButton("Play").has_value(), unlimited);
    }
}

TEST(FailedPopup, AVideoGivesTheNextTryThreeMoreMoves) {
    LastMove play([] { SetHasGiftAdsGuided(true); });
    AnswerVideos(StandIn::Answer::Accept);
    play.Lose();
    play.game().PressWhenReady("AdsButton");
    // Turns false once the lost board is gone, so that the moves are read from the new one.
    const Ref<M_GamePlay> lostBoard = M_GamePlay::Instance;
    play.game().PressWhenReady("Play");
    ASSERT_TRUE(play.game().WaitUntil([&] { return !lostBoard; }));
    play.Settle();
    EXPECT_EQ(play.Moves(), 1 + 3);
}

TEST(FailedPopup, ClosingTheStartPopupAfterItLeavesForTheMap) {
    LastMove play([] { SetHasGiftAdsGuided(true); });
    play.Lose();
    play.game().PressWhenReady("TryAgain");
    ASSERT_TRUE(Offers(play.game(), "Play"));
    play.game().PressWhenReady("Button_Close");
    EXPECT_TRUE(ArrivesAt(play.game(), "MapSence"));
}

}  // namespace
}  // namespace quintaro
