/*
 * Checks the offer that refills lives for coins, for a watched video or through a half hour of
 * unlimited lives. Most tests set lives and coins in the save, open the offer directly and press
 * its buttons, then compare the save with what is on screen; others arrive on the map and open it
 * from the top bar's heart. The answers of the store and the video player come from a script that
 * is set before the press it concerns. The paper's layout is measured on separate games, one for
 * each screen width.
 */
#include "shop/lives_offer.h"

#include "core/tuning/vals.h"
#include "map/map_test.h"
#include "shop/coin_shop.h"
#include "support/phone.h"
#include "support/screens.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class LivesOffer : public Phone {
protected:
    // The lives are written after UpdateHeart, so the number passed in is the one the offer opens
    // with. The wait lets the opening finish before anything is pressed.
    void OpenWith(int lives, int coins) {
        UpdateHeart();
        setHeart(lives);
        SetPlayerGold(coins);
        OpenLivesOffer();
        game.Wait(1.5);
    }
};

TEST_F(LivesOffer, ADoubleTapPaysOnceAndAKillStraightAfterKeepsTheLives) {
    OpenWith(2, 500);
    EXPECT_TRUE(game.Shows("120"));
    // The pixel is remembered because the second tap must land on the same spot even if the button
    // has already gone.
    const Vec2 refill = game.FindButton("RefillLives").value().pixel;
    game.Tap(refill);
    game.Tap(refill);
    // No frame is stepped between the taps and the kill, so the payment and the lives must already
    // be stored by then. Three missing lives cost 120, leaving 500 - 120 = 380.
    game.Kill();
    EXPECT_EQ(GetPlayerGold(), 380);
    EXPECT_EQ(getHeart(), 5);
}

TEST_F(LivesOffer, AVipPaysLessForMore) {
    SetVIPState(2);
    // The 224 coins pay for seven lives exactly, which is 32 a life against the 40 of the ordinary
    // offer (120 for three).
    OpenWith(0, 224);
    game.Press("RefillLives");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("x7"));
    EXPECT_EQ(GetPlayerGold(), 0);
    EXPECT_EQ(getHeart(), 7);
}

TEST_F(LivesOffer, CanLeaveByShrinkingIntoTheTopBarsHeart) {
    OpenWith(2, 500);
    const Vec2 refill = game.FindButton("RefillLives").value().pixel;
    // The tap comes after the offer has begun to leave, so it must charge nothing although the
    // button may still be drawn.
    GetMoreManager::Instance->moveOut(Vec3(-500, 1200, 0));
    game.Tap(refill);
    game.Wait(0.6);
    EXPECT_FALSE(GetMoreManager::Instance);
    EXPECT_EQ(GetPlayerGold(), 500);
}

TEST_F(LivesOffer, TooFewCoinsLeadToTheShop) {
    // At 40 coins a life, five lives come to 200, so 199 is one coin short.
    OpenWith(0, 199);
    game.Press("RefillLives");
    game.Wait(1.5);
    EXPECT_TRUE(ShopManager::Instance && !GetMoreManager::Instance);
    EXPECT_EQ(GetPlayerGold(), 199);
    EXPECT_EQ(getHeart(), 0);
}

TEST_F(LivesOffer, AWatchedVideoGivesOneLifeAndThenCoolsDownForHalfAnHour) {
    OpenWith(0, 0);
    game.Press("AdsButton");
    game.PressWhenReady("VideoSkip");
    game.Wait(4);
    // A skipped video gives no life and starts no wait either, since the very next press plays
    // another one.
    EXPECT_EQ(getHeart(), 0);

    game.Press("AdsButton");
    game.Wait(7);
    EXPECT_EQ(getHeart(), 1);
    EXPECT_FALSE(GetMoreManager::Instance);

    OpenWith(1, 0);
    // The last digit is left open, because a few seconds of the thirty minutes may have passed by
    // now.
    EXPECT_TRUE(game.Shows("29:5"));
    game.Press("AdsButton");
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("VideoSkip"));
    game.MoveClock(1800);
    game.Wait(2);
    game.Press("AdsButton");
    game.Wait(1);
    EXPECT_TRUE(game.FindButton("VideoSkip"));
}

TEST_F(LivesOffer, TheHalfHourEndsTheNeedForARefill) {
    OpenWith(0, 500);
    game.Press("BuyHalfHour");
    game.PressWhenReady("StoreBuy");
    game.Wait(1);
    EXPECT_TRUE(IsLifeUnlimited());
    EXPECT_FALSE(game.FindButton("RefillLives") || game.FindButton("BuyHalfHour"));
    EXPECT_TRUE(game.FindButton("Button_Close"));
}

TEST_F(LivesOffer, WithFullLivesAndNoVideoNothingIsForSale) {
    script().videoState = StandIn::Video::NotReady;
    // The listener is connected before the offer opens, and the comparison at the end demands
    // exactly one "closed".
    PerRun<ShopRequests>().livesOfferClosed.Connect(LastingOwner(), Hear("closed"));
    OpenWith(5, 500);
    EXPECT_TRUE(game.Shows("Your lives are full!"));
    EXPECT_FALSE(game.FindButton("RefillLives") || game.FindButton("AdsButton") || game.FindButton("BuyHalfHour"));
    GetMoreManager::Instance->moveOut(Vec3(0, 1200, 0));
    game.Wait(0.6);
    EXPECT_EQ(heard, Texts{"closed"});
}

TEST_F(LivesOffer, FromTheMapsHeartWithFullLivesOffersNoVideoAndAVideoThatEndsFullClaimsNothing) {
    script().video = Answer::Ask;  // the sheet plays for three seconds
    MapTest::ArriveIn(game, 10);
    // A failed ASSERT inside this lambda leaves only the lambda, not the whole test.
    const auto openFromTheTopBar = [&](int lives) {
        UpdateHeart();
        setHeart(lives);
        game.PressWhenReady("Heart");
        ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton("Button_Close").has_value(); }, 3));
        game.Wait(1);
    };

    openFromTheTopBar(5);
    EXPECT_TRUE(game.Shows("Your lives are full!"));
    EXPECT_FALSE(game.FindButton("AdsButton")) << "a video for a life that would not fit";
    EXPECT_FALSE(game.FindButton("RefillLives"));
    game.Press("Button_Close");
    game.Wait(1.5);

    // One life short, the video is offered; a life comes back by itself while it plays and fills the lives.
    openFromTheTopBar(4);
    game.Press("AdsButton");
    game.Wait(1);
    ASSERT_TRUE(game.FindButton("VideoSkip"));
    // The clock jumps by one refill while the video plays, so the lives go from 4 to 5 before the
    // video can pay out.
    game.MoveClock(kLifeRefillSeconds);
    bool claimShown = false;
    // The popup could come and go within the six seconds, so each frame is looked at instead of
    // just the last one.
    game.WatchFrames([&] { claimShown |= FindComponent<RewardClaimPopup>().operator bool(); });
    game.Wait(6);
    // The watcher holds a reference to a local variable, so it is taken off once the watching is
    // done.
    game.WatchFrames({});
    EXPECT_EQ(getHeart(), 5);
    EXPECT_FALSE(GetMoreManager::Instance);
    EXPECT_FALSE(claimShown) << "a life shown flying to the bar that was never added";
    EXPECT_EQ(GetRewardAdsCDTime(AdsCDType::Ads_AddHeart), 0) << "the next video held back for nothing";

    // A video that does add its life shows it, and holds the next one back.
    game.Step(2);
    openFromTheTopBar(3);
    game.Press("AdsButton");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("x1"); }, 6));
    EXPECT_EQ(getHeart(), 4);
    EXPECT_GT(GetRewardAdsCDTime(AdsCDType::Ads_AddHeart), 0);
    EXPECT_EQ(Errors::Count(), 0);
}

// With nothing to buy the buttons are gone, and the paper must not keep their row as a blank band under the message.
TEST(LivesOfferPaper, WithNothingToBuyItEndsUnderTheMessage) {
    struct Case {
        const char* name;
        int width;
        // The lives are set through a function because it may run only after this case's Game
        // exists and its services are up.
        std::function<void()> lives;
    };
    const Case cases[] = {{"full lives", 540, [] { setHeart(5); }},
                          {"full lives", 720, [] { setHeart(5); }},
                          {"unlimited lives", 540, [] { AddUnlimitedLivesTime(kSecondsPerHour); }}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} at {}x960", each.name, each.width));
        Game game({.width = each.width, .height = 960, .locale = "it"});
        MapTest::ArriveIn(game, 10);
        LF_SDKAgent::Instance().InitSDK();
        UpdateHeart();
        each.lives();
        game.PressWhenReady("Heart");
        game.Wait(1.5);

        const Ref<Object> paper = GetMoreManager::Instance->object()->Child("Scaler/Scaler");
        const Ref<Object> refill = paper->Child("Background_Level/RefillLives");
        // A part that is not drawn has no box, and value() then throws, so a missing part cannot
        // pass unnoticed.
        const auto drawn = [](Ref<Object> part) { return Game::DrawnBox(part).value(); };
        const Rect message = drawn(paper->Child("Background_Level/Message"));
        const Rect whole = drawn(paper);
        // The y axis points up, so min.y is a bottom edge. The gap under the message must be
        // smaller than one button's height, or a row for buttons is still reserved.
        EXPECT_LT(message.min.y - whole.min.y, refill->size().y) << "room for the buttons left blank";
        EXPECT_GT(message.min.y, whole.min.y) << "the message is cut off";
        EXPECT_GT(drawn(paper->Child("Background_Level/Heart")).max.y, message.max.y);
        ExpectWhollyOnScreen(game, {"Button_Close"});
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST_F(LivesOffer, TheSixthQuickTapOnTheHeartSwitchesTestModeInATestBuildOnly) {
    OpenWith(5, 0);
    // The flag is read 0.6 seconds after the last tap of a run. Six taps do nothing while the test
    // build's flag is off, five are too few once it is on, and six then switch the mode.
    const auto tap = [this](int times) {
        for (int i = 0; i < times; ++i) game.Press("Heart");
        game.Wait(0.6);
        return Vals::Inst()._isTestMod;
    };
    EXPECT_FALSE(tap(6));
    Vals::Inst()._testForTamsi = true;
    EXPECT_FALSE(tap(5));
    EXPECT_TRUE(tap(6));
}

}  // namespace
}  // namespace quintaro
