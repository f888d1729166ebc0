/*
 * Checks what a purchase changes and that it is settled once. Some tests go the whole way through
 * the facade and the simulated sheet, some feed the store's messages to the agent by hand, and
 * others call DeliverGoods directly to look at the goods alone. Results are read from the saved
 * player data, mostly as the difference between two Holdings, and from the words in heard.
 */
#include "core/skins/skin_config.h"
#include "platform/native/products.h"
#include "platform/native/store_goods.h"
#include "support/phone.h"

namespace quintaro {
namespace {

using namespace LF_IAP_Products;
using namespace M_GameData;
using LF_IAPStore::DeliverGoods;

class Store : public Phone {
protected:
    void Buy(const char* product) { facade().iapBuy(product, "Test", Hear("ok"), Hear("cancel")); }
};

TEST_F(Store, EveryProductDeliversItsGoods) {
    // The first number of a gain is coins and the others are boosters. Those left out are zero, so
    // {100, 0, 5} is 100 coins and five of the second booster. Times are in seconds: three hours
    // of lives are 10800.
    const struct {
        const char* product;
        Holdings gain;
        bool endsAdverts;
        int unlimitedSeconds = 0;
    } cases[] = {
        {consumes_coin100, {100}, false},
        {consumes_coin320, {320}, true},
        {consumes_coin550, {550}, true},
        {consumes_coin1200, {1200}, true},
        {consumes_packbeginners, {100, 4}, true},
        {consumes_packsweet, {200, 2, 2}, true},
        {consumes_packgiant, {290, 4, 2, 2}, true},
        {consumes_package4, {1200, 6, 3, 3}, true},
        {consumes_package5, {4000, 15, 7, 6}, true},
        {consumes_package6, {8800, 30, 20, 15}, true},
        {consumes_coin111, {111}, false},
        {consumes_coin140, {140}, false},
        {consumes_coin600, {600}, false},
        {consumes_coin1000, {1000}, false},
        {consumes_life3h, {}, false, 10800},
        {consumes_life12h, {}, false, 43200},
        {consumes_hearthalfh, {}, false, 1800},
        {consumes_itempack1, {100, 5}, false},
        {consumes_itempack2, {100, 0, 5}, false},
        {consumes_itempack3, {400, 0, 0, 3}, false},
        {consumes_revive1st, {0, 1}, false},
        {consumes_novice, {80, 1, 1, 1}, true},
        {consumes_weekly, {280, 1, 1, 1}, false, 7200},
        {noconsumes_noads, {}, true},
        {subscribes_vip499, {}, true, 1800},
    };
    script().purchase = Answer::Accept;
    for (const auto& [product, gain, endsAdverts, unlimitedSeconds] : cases) {
        SCOPED_TRACE(product);
        // Adverts that are off and unlimited lives are both saved, so without this they would
        // carry over from one product to the next and spoil its checks.
        Prefs().DeleteAll();
        const Holdings before = Held();
        Buy(product);
        game.Step(2);
        EXPECT_EQ(GainedSince(before), gain);
        EXPECT_EQ(GetIsPlayAds(), !endsAdverts);
        EXPECT_EQ(GetUnlimitedLivesTime(), unlimitedSeconds);
        EXPECT_EQ(std::exchange(heard, {}), Texts{"ok"});
    }
    for (const char* withoutGoods : {"", consumes_coin500, subscribes_vip199, "com.quintaro.free.NOVICE"}) {
        EXPECT_FALSE(DeliverGoods(withoutGoods)) << withoutGoods;
    }
}

TEST_F(Store, SomeProductsChangeMoreThanTheStock) {
    // The piggy bank has no fixed content: it pays out what was saved, here 240 coins, empties
    // itself and notes when it was bought.
    SetGoldenPigCoinNum(240);
    DeliverGoods(consumes_piggy);
    EXPECT_EQ(GetPlayerGold(), 240);
    EXPECT_EQ(GetGoldenPigCoinNum(), 0);
    EXPECT_EQ(GoldenPigBuyTimeWeekly(), 2024010);

    DeliverGoods(subscribes_vip499);
    DeliverGoods(subscribes_vip499);
    EXPECT_TRUE(IsVIPPlayer());
    EXPECT_EQ(GetFreeBoosterStarts(), 6);

    DeliverGoods(consumes_coin111);
    EXPECT_EQ(LilySaleCanBuyCount(), 2);

    // The save text lists the owned skins with spaces between them, so the number of parts grows
    // by one for each new skin.
    const auto ownedSkins = [] { return Split(Skin_Config::Inst().GetOwnSkinInfoForSaveData(), ' ').size(); };
    for (const char* skin : {consumes_summerred, consumes_summergreen, consumes_summerblue, consumes_summeryellow,
                             consumes_summerorange, consumes_summerviolet}) {
        const size_t before = ownedSkins();
        DeliverGoods(skin);
        EXPECT_EQ(ownedSkins(), before + 1) << skin;
    }
}

TEST_F(Store, SantasAwardDoublesOnePackAndWaitsForOne) {
    SetSantaClausAward(SantaClausAwardType::ShopPreferences);
    const Holdings before = Held();
    // The small coin product comes first and must leave the award unused. The next pack is doubled
    // and uses it up, and the last counts once: 111 + 2 * 8800 + 8800 coins, and 60 + 30 = 90 of
    // the first booster.
    for (const char* product : {consumes_coin111, consumes_package6, consumes_package6}) DeliverGoods(product);
    EXPECT_EQ(GainedSince(before), (Holdings{111 + 3 * 8800, 90, 60, 45}));
}

TEST_F(Store, TheSheetSaysItIsSimulatedAndAnswersOnce) {
    Buy(consumes_coin100);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("No money moves"));
    EXPECT_TRUE(game.Shows("$0.99"));
    // The position is kept because the button may be gone after the first tap. The second tap and
    // the back key then try to draw another answer from the same sheet.
    const Vec2 buy = game.FindButton("StoreBuy").value().pixel;
    game.Tap(buy);
    game.Tap(buy);
    game.Back();
    game.Wait(1);
    EXPECT_EQ(std::exchange(heard, {}), Texts{"ok"});

    Buy(consumes_coin100);
    game.Wait(0.5);
    game.Back();
    game.Wait(1);
    EXPECT_EQ(heard, Texts{"cancel"});
    // The 100 coins are from the first purchase; the cancelled one added none.
    EXPECT_EQ(GetPlayerGold(), 100);
}

TEST_F(Store, StrayMessagesAfterAnAnswerChangeNothing) {
    script().purchase = Answer::Silence;
    // In the first round the cancel settles the purchase, so the "Purchase" after it grants
    // nothing. In the second round "Purchase" settles it and pays 100 coins, and the messages that
    // follow, a late cancel among them, are ignored.
    for (const char* first : {"Canceled|1|x", "Purchase"}) {
        Buy(consumes_coin100);
        for (const char* message : {first, "Purchase", "Canceled", "IAP_Complete", "IAP_consumes|x"})
            agent().JavaCall(message);
    }
    EXPECT_EQ(heard, (Texts{"cancel", "ok"}));
    EXPECT_EQ(GetPlayerGold(), 100);

    // A completion that names its product is delivered even with no purchase open: 100 + 320 =
    // 420.
    agent().JavaCall(std::string("IAP_Complete|") + consumes_coin320);
    EXPECT_EQ(GetPlayerGold(), 420);
}

TEST_F(Store, ACallbackThatFailsDoesNotLeaveThePurchaseOpen) {
    script().purchase = Answer::Silence;
    // The callback throws while the purchase is being settled. The goods must still arrive and the
    // purchase must close, so the second message leaves the coins at 100 instead of 200.
    facade().iapBuy(consumes_coin100, "Test", [] { throw std::runtime_error("a screen's fault"); });
    agent().JavaCall("Purchase");
    agent().JavaCall("Purchase");
    EXPECT_EQ(GetPlayerGold(), 100);
    EXPECT_EQ(Errors::Count(), 1);
    Errors::Reset();
}

TEST_F(Store, TheRemoveAdsPopupStaysAfterACancelAndLeavesAfterAPurchase) {
    const Ref<Object> popup = Instantiate(Template("LevelRes/Platform/RemoveAds"));
    game.PressWhenReady("Buy");
    game.PressWhenReady("StoreCancel");
    game.Wait(3);
    // Both must hold: the popup still exists and adverts are still on. After the purchase below,
    // neither may.
    ASSERT_TRUE(popup && GetIsPlayAds());
    game.PressWhenReady("Buy");
    game.PressWhenReady("StoreBuy");
    game.Wait(1.5);
    EXPECT_FALSE(popup || GetIsPlayAds());
}

TEST(ProductNames, DropThePrefixAndTheDots) {
    EXPECT_EQ(LF_SDKAgent::GetIapProductName(subscribes_vip499), "vipweek499");
    EXPECT_EQ(LF_SDKAgent::GetIapProductName(consumes_coin100), "coin100");
    // This product yields an empty name, not its full id.
    EXPECT_EQ(LF_SDKAgent::GetIapProductName(old_nonconsumes_noads), "");
}

}  // namespace
}  // namespace quintaro
