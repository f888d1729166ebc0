/*
 * Buys packs through the simulated store and compares what the player holds with what the shop's
 * gold counter shows. The holdings change first and the counter follows while the coins fly, so
 * the tests read both at chosen moments after a purchase. Others cancel the purchase, overlap two
 * of them, close the shop early or kill the game part of the way through.
 */
#include "shop/coin_shop.h"

#include "core/util/constants.h"
#include "support/phone.h"
#include "toolkit/coin_flight.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class CoinShop : public Phone {
protected:
    static int Counter() {
        return std::stoi(ShopManager::Instance->object()->FindDeep("Panel_Gold")->Get<Text>("Amount")->text());
    }

    // A purchase takes two presses: the row in the shop, then the confirmation in the store.
    void Buy(std::string_view button) {
        game.PressWhenReady(button);
        game.PressWhenReady("StoreBuy");
    }
};

TEST_F(CoinShop, EveryRowDeliversWhatItShowsAndTheCounterCatchesUp) {
    const std::pair<const char*, Holdings> rows[] = {
        {"Buy_handful", {100}},
        {"Buy_purse", {320}},
        {"Buy_jar", {200, 2, 2}},
        {"Buy_parcel", {290, 4, 2, 2}},
        {"Buy_barrel", {1200, 6, 3, 3}},
        {"Buy_chest", {4000, 15, 7, 6}},
        {"Buy_wagon", {8800, 30, 20, 15}},
    };
    OpenCoinShop();
    for (const auto& [button, goods] : rows) {
        SCOPED_TRACE(button);
        const Holdings before = Held();
        Buy(button);
        // One second in, the goods are already held while the counter still shows the old amount;
        // 3.5 seconds later the counter agrees and nothing more has been added.
        game.Wait(1);
        EXPECT_EQ(GainedSince(before), goods);
        EXPECT_TRUE(game.Shows(fmt::format("x{}", goods[0])));
        EXPECT_EQ(Counter(), before[0]);
        game.Wait(3.5);
        EXPECT_EQ(Counter(), GetPlayerGold());
        EXPECT_EQ(GainedSince(before), goods);
    }
}

TEST_F(CoinShop, ACancelledPurchaseChangesNothing) {
    OpenCoinShop();
    game.Wait(2);
    // Taken after the shop has settled, so that anything its opening saves is not mistaken for an
    // effect of the purchase.
    const PrefStore::Values before = Prefs().values();
    game.Press("Buy_wagon");
    game.PressWhenReady("StoreCancel");
    game.Wait(6);
    EXPECT_TRUE(Prefs().values() == before);
    EXPECT_TRUE(M_Functions::State().isShopOpen);
}

TEST_F(CoinShop, DoublesOnePurchaseAndCountsOverlappingOnesRight) {
    SetSantaClausAward(SantaClausAwardType::ShopPreferences);
    OpenCoinShop();
    game.Wait(2);
    // The wagon's 8,800 coins doubled. The text goes once one purchase has used up the doubling,
    // so the two parcels bring 580 and 290, which is 870 or 3 * 290.
    EXPECT_TRUE(game.Shows("17,600"));
    Buy("Buy_parcel");
    game.Wait(1.2);
    EXPECT_FALSE(game.Shows("17,600"));
    Buy("Buy_parcel");

    for (int frame = 0, shown = 0; frame < 300; ++frame, game.Step()) {
        // The exchange returns the previous frame's reading and stores the current one, so the
        // counter may stand still or rise but not drop when two flights overlap.
        EXPECT_GE(Counter(), std::exchange(shown, Counter()));
    }
    EXPECT_EQ(Counter(), 3 * 290);
    EXPECT_EQ(GetPlayerGold(), 3 * 290);
}

TEST_F(CoinShop, ClosedEarlyItLeavesTheCoinsToTheTopBar) {
    PerRun<TopBarRequests>().flyGold.Connect(LastingOwner(), [this](GoldFlyType, bool) { heard.push_back("fly"); });
    PerRun<ShopRequests>().coinShopClosed.Connect(LastingOwner(), Hear("closed"));
    OpenCoinShop();
    // The second opening must add nothing: a single press closes the shop, and "closed" is heard
    // once.
    OpenCoinShop();
    Buy("Buy_purse");
    game.PressWhenReady("Button_Close");
    game.Wait(4);
    EXPECT_EQ(heard, (Texts{"closed", "fly"}));
    EXPECT_EQ(GetPlayerGold(), 320);
    EXPECT_FALSE(M_Functions::State().isShopOpen);
    EXPECT_TRUE(game.Buttons().empty());
}

TEST_F(CoinShop, CanCreditCoinsAsTheyLand) {
    OpenCoinShop();
    ShopManager::Instance->coGiftGoldFly({}, GoldFlyType::Buy_SpecialOffer, false, true);
    game.Wait(2);
    EXPECT_EQ(GetPlayerGold(), 599);
    EXPECT_EQ(Counter(), 599);
}

TEST_F(CoinShop, AKillAtAnyFrameLeavesAllOfAPackOrNone) {
    bool delivered = false;
    // The kill falls after each of these frame counts. What was held just before it decides the
    // expectation: the whole pack if anything had arrived, otherwise nothing, so a half-saved pack
    // fails either way.
    for (const int frames : {0, 1, 2, 3, 4, 60, 170, 200}) {
        script().purchase = Answer::Accept;
        OpenCoinShop();
        game.Wait(2);
        const Holdings before = Held();
        ShopManager::Instance->ui_btnBuy("com.quintaro.free.giantpack");
        game.Step(frames);
        delivered = Held() != before;
        game.Kill();
        Boot();
        EXPECT_EQ(GainedSince(before), (delivered ? Holdings{290, 4, 2, 2} : Holdings{})) << frames;
    }
    // Holds the value of the last round, so 200 frames must be enough for delivery; without this
    // check the loop would also pass if no pack ever came.
    EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace quintaro
