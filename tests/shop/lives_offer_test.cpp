#include "shop/lives_offer.h"

#include "core/tuning/vals.h"
#include "shop/coin_shop.h"
#include "support/phone.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class LivesOffer : public Phone {
protected:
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
    const Vec2 refill = game.FindButton("RefillLives").value().pixel;
    game.Tap(refill);
    game.Tap(refill);
    game.Kill();
    EXPECT_EQ(GetPlayerGold(), 380);
    EXPECT_EQ(getHeart(), 5);
}

TEST_F(LivesOffer, AVipPaysLessForMore) {
    SetVIPState(2);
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
    GetMoreManager::Instance->moveOut(Vec3(-500, 1200, 0));
    game.Tap(refill);
    game.Wait(0.6);
    EXPECT_FALSE(GetMoreManager::Instance);
    EXPECT_EQ(GetPlayerGold(), 500);
}

TEST_F(LivesOffer, TooFewCoinsLeadToTheShop) {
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
    EXPECT_EQ(getHeart(), 0);

    game.Press("AdsButton");
    game.Wait(7);
    EXPECT_EQ(getHeart(), 1);
    EXPECT_FALSE(GetMoreManager::Instance);

    OpenWith(1, 0);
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
    PerRun<ShopRequests>().livesOfferClosed.Connect(LastingOwner(), Hear("closed"));
    OpenWith(5, 500);
    EXPECT_TRUE(game.Shows("Your lives are full!"));
    EXPECT_FALSE(game.FindButton("RefillLives") || game.FindButton("AdsButton") || game.FindButton("BuyHalfHour"));
    GetMoreManager::Instance->moveOut(Vec3(0, 1200, 0));
    game.Wait(0.6);
    EXPECT_EQ(heard, Texts{"closed"});
}

TEST_F(LivesOffer, TheSixthQuickTapOnTheHeartSwitchesTestModeInATestBuildOnly) {
    OpenWith(5, 0);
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
