/*
 * Plays through the offers that meet a player on the map: the novice and weekly packs, the VIP
 * offer, the video pack and the summer sale. A test prepares the save and the per-run flags,
 * arrives at a chosen level and lets the arrival's chain of popups run, or presses the offer's
 * button on the bar. The scripted store answers purchases and logs each call, so the tests can
 * tell a second purchase from a second reward. The later tests build a Game for each language or
 * width and check that the panels' texts fit and stay inside their frames.
 */
#include "core/skins/skin_config.h"
#include "core/tuning/vals.h"
#include "map/map_test.h"
#include "map/top_bar.h"
#include "shop/daily/daily_bonus_claim.h"
#include "shop/offers/once_more.h"
#include "shop/offers/special_offer.h"
#include "support/replay.h"
#include "support/screens.h"
#include "support/setting.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using MapOffers = MapTest;

// Seconds in a day, the unit that MoveClock takes.
constexpr double kDay = 86400;

// The answer stays in force until it is changed, so it has to be set before the press that should
// receive it.
void Purchases(StandIn::Answer answer) {
    StandIn::Instance().script.purchase = answer;
}

// Counts the logged purchase calls that name the product. A refused purchase is counted as well,
// so a refusal followed by a sale gives 2.
int Bought(std::string_view product) {
    const std::string call = fmt::format("IapBuy({})", product);
    return static_cast<int>(std::ranges::count_if(
        StandIn::Instance().calls, [&](const std::string& line) { return line.find(call) != std::string::npos; }));
}

TEST_F(MapOffers, TheNovicePackOpensOnceOnReachingItsLevelAndSellsItsGoodsOnce) {
    game.StartServices();
    // These flags make the novice pack due, and they are set after the services start and before
    // the arrival that reads them. The day's VIP offer is marked as seen so that it does not come
    // up first.
    keys::IsNewPlayerForNovice.Set(1);
    State().isAlreadyShowNovice = false;
    HaveSeenTheDaysVipOffer();
    Arrive(25);
    ASSERT_TRUE(Offers(game, "BuyPack"));
    EXPECT_FALSE(FindObject("Weekly")) << "the weekly button never stands beside the novice one";

    game.Wait(1);
    Purchases(StandIn::Answer::Refuse);
    game.Press("BuyPack");
    game.Wait(1);
    EXPECT_EQ(GetPlayerGold(), 0);
    EXPECT_FALSE(IsAlreadyBuyNovice());

    Purchases(StandIn::Answer::Accept);
    const int hammers = getToolCount(M_Tool_Type::Hammer);
    // Taken after the refused attempt, so the accepted purchase must add exactly one to it.
    const int tries = Bought("com.quintaro.free.novice");
    game.Press("BuyPack");
    // The goods are in the save within two frames of the tap. The animation that follows is only
    // for show, as the unchanged 80 after six seconds confirms.
    game.Step(2);
    EXPECT_EQ(GetPlayerGold(), 80);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 1);
    EXPECT_TRUE(IsAlreadyBuyNovice());
    game.Wait(0.6);
    // If the button still stands after the purchase, it is pressed again on purpose: that press
    // must neither call the store nor grant the goods twice.
    if (game.FindButton("BuyPack")) game.Press("BuyPack");
    game.Wait(6);
    EXPECT_EQ(GetPlayerGold(), 80) << "bought and flown once";
    EXPECT_EQ(Bought("com.quintaro.free.novice"), tries + 1);
    EXPECT_FALSE(game.FindButton("BuyPack")) << "the pack closes after its claim";
    EXPECT_FALSE(game.FindButton("Novice")) << "and its button leaves the bar";

    game.Restart();
    game.StartServices();
    // The flag that says the pack was already shown is cleared again, so that only the recorded
    // purchase can keep the pack closed.
    State().isAlreadyShowNovice = false;
    HaveSeenTheDaysVipOffer();
    Arrive(26);
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("BuyPack")) << "a bought pack stays bought";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheNovicePackCrossesOutTheWeeklyPacksPriceAndNothingWhileTheStoreHasNotPricedIt) {
    for (const bool priced : {true, false}) {
        SCOPED_TRACE(priced ? "priced" : "offline");
        game.Restart();
        game.StartServices();
        // Whether the store tells its prices must be decided before InitSDK, which asks for them.
        StandIn::Instance().script.tellsPrices = priced;
        LF_SDKAgent::Instance().InitSDK();  // as the title does: it asks the store for its prices
        game.Step();
        keys::IsNewPlayerForNovice.Set(1);
        State().isAlreadyShowNovice = false;
        HaveSeenTheDaysVipOffer();
        Arrive(25);
        ASSERT_TRUE(Offers(game, "BuyPack"));
        game.Wait(1);
        // The crossed-out price is a sibling of the buy button, so it is reached through the
        // button's parent.
        const Ref<Object> prices = game.FindButton("BuyPack")->object->parent()->Child("Prices");
        ASSERT_TRUE(prices);
        const std::string old = prices->Get<Text>("Old")->text();
        // Unseen gives nothing when the whole part can be seen. With prices known, the old price
        // must be the weekly pack's and visible; without them the row must be hidden, so that no
        // placeholder is shown crossed out.
        if (priced) {
            EXPECT_EQ(old, GetConsumePriceByID("com.quintaro.free.weekly"));
            EXPECT_NE(old, Words(LanguageText::DynamicPrice_offline));
            EXPECT_EQ(game.Unseen(prices), std::nullopt);
        } else {
            EXPECT_NE(game.Unseen(prices), std::nullopt) << old << " is crossed out";
        }
        // The buy button itself must stay visible in both cases.
        EXPECT_EQ(game.Unseen(game.FindButton("BuyPack")->object), std::nullopt);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheWeeklyPackCountsDownAndClosesWhenItsTimeRunsOut) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(60);
    game.PressWhenReady("Weekly");
    ASSERT_TRUE(Offers(game, "BuyPack"));
    const int left = GetWeeklyLeftTimeInSeconds();
    // More than a day must be left, so the offer cannot run out by itself before the clock is
    // moved.
    EXPECT_GT(left, kDay);
    // One second past the end is enough to make the offer expire while its popup is open.
    game.MoveClock(left + 1);
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("BuyPack"));
    EXPECT_FALSE(game.FindButton("Weekly")) << "an offer out of time leaves the bar";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheWeeklyPacksWaitReadsTheSameSecondInItsPopupAndOnItsButton) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(60);
    // Its last hour, which reads in seconds.
    constexpr int kShownInSeconds = 3600;
    game.MoveClock(GetWeeklyLeftTimeInSeconds() - kShownInSeconds);
    // The popup begins to count part of a second later than the bar did.
    game.Wait(1.4);
    game.PressWhenReady("Weekly");
    ASSERT_TRUE(Offers(game, "BuyPack"));
    game.Wait(1);
    // The bar's button is named "Weekly" and the opened popup "Weekly(Clone)", so the two
    // countdowns are found under different roots.
    const Ref<Text> onButton = FindObject("Weekly")->Child("Time")->Get<Text>();
    const Ref<Text> inPopup = FindObject("Weekly(Clone)")->FindDeep("Time")->Child("Label")->Get<Text>();
    // The texts are compared on each of 180 frames, because two counters that change at different
    // moments within a second would agree on most frames and differ on a few.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        ASSERT_EQ(inPopup->text(), onButton->text()) << "frame " << frame;
        game.Step();
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheWeeklyPackOpensOnItsOwnOnlyAfterAFailureAndSellsItsGoodsOnce) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(60);
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("BuyPack")) << "not at every arrival";
    // The failure is reported between two otherwise equal arrivals at level 60, so it is the
    // failure that makes the pack open.
    OnLevelFailedAction();
    Arrive(60);
    ASSERT_TRUE(Offers(game, "BuyPack"));

    game.Wait(1);
    Purchases(StandIn::Answer::Refuse);
    game.Press("BuyPack");
    game.Wait(1);
    EXPECT_EQ(GetPlayerGold(), 0) << "a cancelled purchase changes nothing";
    EXPECT_FALSE(IsAlreadyBuyWeekly());

    Purchases(StandIn::Answer::Accept);
    const auto tools = [] {
        return std::tuple(getToolCount(M_Tool_Type::Hammer), getToolCount(M_Tool_Type::FlyBroom),
                          getToolCount(M_Tool_Type::MagicCap));
    };
    // The tool counts are taken after the refusal, so the sale must raise each by exactly one.
    const auto [hammers, brooms, caps] = tools();
    game.Wait(0.6);
    game.Press("BuyPack");
    game.Step(2);
    EXPECT_EQ(GetPlayerGold(), 280);
    EXPECT_EQ(tools(), std::tuple(hammers + 1, brooms + 1, caps + 1));
    // The pack brings two hours of unlimited lives; a minute is allowed for the time that passes,
    // so more than 7140 seconds must be left.
    EXPECT_GT(GetLifeUnlimitedTimeLeft(), 2 * 3600 - 60);
    EXPECT_TRUE(IsAlreadyBuyWeekly());
    game.Wait(0.6);
    if (game.FindButton("BuyPack")) game.Press("BuyPack");
    game.Wait(6);
    EXPECT_EQ(GetPlayerGold(), 280) << "bought and flown once";
    // One call was refused and one accepted. The extra press after the sale must not add a third.
    EXPECT_EQ(Bought("com.quintaro.free.weekly"), 2);
    EXPECT_FALSE(game.FindButton("BuyPack"));
    EXPECT_FALSE(game.FindButton("Weekly")) << "a bought pack leaves the bar";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheVipOfferOpensAtItsLevelAndItsPurchaseTakesTheChainOnOnceAfterTheMembershipsPanel) {
    game.StartServices();
    // The novice pack is the chain's next popup.
    keys::IsNewPlayerForNovice.Set(1);
    // With the novice pack also due, something is waiting in the chain behind the VIP offer, and
    // the test can see when the chain moves on.
    State().isAlreadyShowNovice = false;
    const int level = Vals::Inst()._VIPStartLevel;
    Arrive(level, News::LevelOpened);
    ASSERT_TRUE(Offers(game, "BUY"));
    game.Wait(1);
    Purchases(StandIn::Answer::Refuse);
    game.Press("BUY");
    game.Wait(1);
    EXPECT_EQ(GetVIPState(), 0) << "a cancelled purchase changes nothing";
    EXPECT_TRUE(game.FindButton("BUY"));
    Purchases(StandIn::Answer::Accept);
    game.Press("BUY");
    game.Step(2);
    EXPECT_EQ(GetVIPState(), 2);
    // The membership gives half an hour of unlimited lives at once, again with a minute allowed
    // for passing time.
    EXPECT_GT(GetLifeUnlimitedTimeLeft(), 29 * 60);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.FindButton("BUY"); }, 2));
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(Words("VipBonus_Title")); }, 2)) << "what the membership brings";
    // Nothing of the chain opens over the panel, and the new level waits for it.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game.Step();
        ASSERT_FALSE(game.FindButton("BuyPack")) << "the novice pack opened over the panel at frame " << frame;
    }
    // The flag stays true as long as the level's reveal is still to come, and it turns false once
    // the reveal has run. Here it shows that the chain is really held.
    EXPECT_TRUE(getIsOpenNewLevel()) << "the new level is not revealed under the panel";
    ASSERT_TRUE(game.FindButton("Claim"));
    EXPECT_EQ(game.Unseen(game.FindButton("Claim")->object), std::nullopt);
    // Claiming closes the panel, and that is what lets the chain go on.
    game.Press("Claim");
    // Then the chain goes on once: the novice pack, and after it the reveal.
    ASSERT_TRUE(Offers(game, "BuyPack"));
    game.Wait(1);
    game.Press("Button_Close");
    ASSERT_TRUE(game.WaitUntil([] { return !getIsOpenNewLevel(); }, 6)) << "the reveal ran";
    // After the reveal the chain is watched for another 360 frames, because taking it up twice
    // would open one of the offers again.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.Step();
        ASSERT_FALSE(game.FindButton("BUY")) << "the offer opened again at frame " << frame;
        ASSERT_FALSE(game.FindButton("BuyPack")) << "the pack opened again at frame " << frame;
    }
    // The refused and the accepted attempt are the two calls.
    EXPECT_EQ(Bought("com.quintaro.free.vip.week499"), 2);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheDaysVipOfferOpensOnAQuietArrivalOnceADayAndNotForAVip) {
    // The non-member comes first, so the offer is shown and the day is marked. The third arrival
    // below is again without a membership but on the same day, so only that mark can hold the
    // offer back.
    for (const bool vip : {false, true}) {
        SCOPED_TRACE(vip);
        game.Restart();
        game.StartServices();
        SetVIPState(vip ? 2 : 0);
        Arrive(40);
        EXPECT_EQ(Offers(game, "Button_Close"), !vip);
    }
    game.Restart();
    game.StartServices();
    SetVIPState(0);
    Arrive(40);
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("BUY")) << "once a day";
    game.Press("SpecialOffer");
    EXPECT_TRUE(Offers(game, "BUY")) << "its button opens it at any time";
}

TEST_F(MapOffers, LeavingTheMapWithTheVipOfferOpenTakesNoChainAlong) {
    game.StartServices();
    // The novice pack is next in the chain that the offer would take up as it goes.
    keys::IsNewPlayerForNovice.Set(1);
    State().isAlreadyShowNovice = false;
    Arrive(Vals::Inst()._VIPStartLevel, News::LevelOpened);
    ASSERT_TRUE(Offers(game, "BUY"));
    // The scene changes while the offer is open. Closing it normally carries the chain on, but
    // here the map that the chain belongs to is gone.
    game.Open("Title");
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("BUY"));
    EXPECT_FALSE(game.FindButton("BuyPack")) << "nothing of the map's chain opens in the next scene";
    // The flag would be set if the novice pack had been opened, even briefly.
    EXPECT_FALSE(State().isAlreadyShowNovice);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheOnceMorePackGivesItsRewardsOnceForAVideo) {
    game.StartServices();
    AnswerVideos(StandIn::Answer::Accept);
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    game.Wait(2);
    int called = 0;
    // The pack is created by hand from its template here, and not by the arrival's chain.
    const Ref<PopupOnceMore> pack = Instantiate(Template("LevelRes/Offers/OnceMore"))->Get<PopupOnceMore>();
    // The last argument is called when the pack is done; the counter shows that this happens once.
    // The flag on the map manager is true while the pack is open and false again afterwards.
    pack->InitPack(
        1, false,
        {{ActivityRewardType::Gold, 50}, {ActivityRewardType::Rocket, 2}, {ActivityRewardType::FreeHeart, 30}},
        [&called] { ++called; });
    EXPECT_TRUE(MapsManager::_inst->bIsInAdsPackGift);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("30 min"));
    // The reward called Rocket is paid out as the tool called FlyBroom.
    const int rockets = getToolCount(M_Tool_Type::FlyBroom);
    game.Press("Video");
    ASSERT_TRUE(game.WaitUntil([&] { return GetPlayerGold() == 50; }, 3));
    EXPECT_EQ(getToolCount(M_Tool_Type::FlyBroom), rockets + 2);
    EXPECT_GT(GetLifeUnlimitedTimeLeft(), 29 * 60);
    game.Wait(8);
    EXPECT_EQ(GetPlayerGold(), 50) << "granted once";
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(MapsManager::_inst->bIsInAdsPackGift);
    // A reward type that this pack does not hold is still mapped: Step gives Gold.
    EXPECT_EQ(PopupOnceMore::_giftType2RewardClaimType(ActivityRewardType::Step), RewardClaimItemType::Gold);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheSummerSaleShowsAboveLevelSixtyAndAnUnansweredPurchaseChangesNothing) {
    // The levels straddle the limit: 60 shows no sale and 61 does. The order matters, because the
    // rest of the test goes on from the last pass, at level 61.
    for (const int level : {60, 61}) {
        game.Restart();
        game.StartServices();
        HaveSeenTheDaysVipOffer();
        Arrive(level);
        game.Wait(1);
        EXPECT_EQ(game.FindButton("SkinSale").has_value(), level > 60) << "level " << level;
    }
    game.PressWhenReady("SkinSale");
    ASSERT_TRUE(Offers(game, "BuySkin"));
    // A refusal and a store that does not answer must both leave the skins, the hammers and the
    // open sale as they were.
    for (const auto answer : {StandIn::Answer::Refuse, StandIn::Answer::Silence}) {
        Purchases(answer);
        const int hammers = getToolCount(M_Tool_Type::Hammer);
        game.Wait(0.6);
        game.Press("BuySkin");
        game.Wait(2);
        for (const RoleSkinInfo* variant : Skin_Config::Inst().GetRoleSkinBySkinName("summer"))
            EXPECT_FALSE(GetPlayerOwnSkin(variant->m_RoleType, variant->m_SkinName));
        EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers);
        EXPECT_TRUE(game.FindButton("BuySkin")) << "the sale stays open as it was";
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MapOffers, TheSummerSaleSellsEachCharactersSkinAndClosesWhenTheSaleEnds) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(70);
    game.PressWhenReady("SkinSale");
    ASSERT_TRUE(Offers(game, "BuySkin"));
    game.Wait(1);
    // The sale opens on the first character, so one step to the left wraps round to the last. The
    // skin bought next is therefore violet's.
    game.Press("Left");
    game.Wait(0.5);
    EXPECT_EQ(FindObject("Figure")->Get<Skeleton>()->asset().path, Vals::Inst()._skillManData.Data_V)
        << "the left arrow on the first shows the last";
    Purchases(StandIn::Answer::Accept);
    const int hammers = getToolCount(M_Tool_Type::Hammer);
    game.Press("BuySkin");
    game.Step(2);
    EXPECT_TRUE(GetPlayerOwnSkin(RoleType::RoleViolet, "summer"));
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 1);
    EXPECT_FALSE(game.FindButton("BuySkin")) << "the owned mark in its place";
    EXPECT_EQ(Bought("com.quintaro.free.skinsummerviolet"), 1);

    // Eight days later the sale has ended, and both the open popup and its button on the bar must
    // be gone.
    game.MoveClock(8 * kDay);
    game.Wait(3);
    EXPECT_FALSE(FindObject("Figure")) << "the sale is over";
    EXPECT_FALSE(game.FindButton("SkinSale"));
    EXPECT_EQ(Errors::Count(), 0);
}

/// QUINTARO_MONKEY_ACTIONS sets how many actions the monkey takes, and QUINTARO_MONKEY_SEED which.
TEST_F(MapOffers, AMonkeyAmongEveryOfferDueLeavesNoCountedError) {
    // As many offers as possible are made due at once, with a full golden pig among them, so that
    // their popups compete for the same arrival. Purchases and videos are accepted, which lets the
    // random taps reach the claims too.
    game.StartServices();
    AnswerVideos(StandIn::Answer::Accept);
    Purchases(StandIn::Answer::Accept);
    keys::IsNewPlayerForNovice.Set(1);
    State().isAlreadyShowNovice = false;
    State().isAlreadyShowWeekly = false;
    State().CanDailyBonusShow = true;
    SetGoldenPigBuyTimeWeekly(M_Functions::CurrentWeek());
    SetGoldenPigCoinNum(Vals::Inst().goldenPigTotalAmount);
    Arrive(70);
    const int actions = Setting("QUINTARO_MONKEY_ACTIONS", 5000);
    // This is a named object, so it lives until the test ends, and it holds the seed that was
    // really used together with the number of actions.
    const Replay replay({{"QUINTARO_MONKEY_SEED", game.SeedMonkeyFromSetting()}, {"QUINTARO_MONKEY_ACTIONS", actions}});
    game.Monkey(actions);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST(VipPanels, TheMembershipsPanelNamesEachPerkAtTheSizeOfTheOthersInEveryLanguage) {
    for (const char* locale : {"en", "zh_CN", "zh_TW", "de", "fr", "es", "ru", "it", "ja"}) {
        SCOPED_TRACE(locale);
        Game game({.width = 540, .height = 960, .locale = locale});
        game.StartServices();
        // The day's offer is marked as shown, so it does not open by itself and the button on the
        // bar is what opens it.
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        MapTest::ArriveIn(game, Vals::Inst()._VIPStartLevel + 5);
        game.PressWhenReady("SpecialOffer");
        Purchases(StandIn::Answer::Accept);
        game.PressWhenReady("BUY");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(Words("VipBonus_Title")); }, 3));
        game.Wait(2);
        const Ref<Object> perks = FindComponent<PopupBonus>()->object()->FindDeep("VipOnly");
        for (const char* gift : {"NoAds", "Lives", "Boosters"}) {
            const Ref<Text> perk = perks->Child(gift)->Child("Perk")->Get<Text>();
            EXPECT_EQ(game.Unseen(perk->object()), std::nullopt);
            // A fitted size equal to the font size means the caption was not shrunk to fit its
            // box, so the perks all stand at their full size.
            EXPECT_EQ(perk->FittedSize(), perk->fontSize)
                << perk->text() << " at " << perk->FittedSize() / perk->fontSize;
            // Nor does a Japanese caption break inside a word, such as 上限.
            if (locale == std::string_view("ja")) {
                EXPECT_FALSE(BreaksInsideAJapaneseWord(*perk)) << fmt::format("{}", fmt::join(perk->Lines(), " / "));
            }
        }
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST(VipPanels, TheOffersTermsStandInsideItsFrameAtEveryShape) {
    for (const int width : {540, 720}) {
        for (const char* locale : {"en", "de", "ja"}) {
            SCOPED_TRACE(fmt::format("{} at {}x960", locale, width));
            Game game({.width = width, .height = 960, .locale = locale});
            game.StartServices();
            SetShowVipTimeInDay(M_Functions::GetTodaysDate());
            MapTest::ArriveIn(game, Vals::Inst()._VIPStartLevel + 5);
            game.PressWhenReady("SpecialOffer");
            game.Wait(2);
            const Ref<Object> offer = FindComponent<SpecialOfferManager>()->object();
            const Ref<Object> terms = offer->FindDeep("Tip");
            EXPECT_EQ(game.NotSeenWhole(terms), std::nullopt);
            // The overlap of the two boxes equals the strip only if the strip lies wholly inside
            // the frame.
            const Rect frame = offer->Find("Scaler/Scaler")->worldRect(), strip = terms->worldRect();
            EXPECT_EQ(frame.Intersection(strip), strip) << "the terms lie outside the frame, over the map";
            // Nor over the links beside them.
            for (const char* link : {"Terms", "Privacy"}) {
                EXPECT_EQ(game.NotSeenWhole(offer->FindDeep(link)), std::nullopt) << link;
                // An overlap without height is allowed, so boxes that merely touch along an edge
                // pass.
                EXPECT_FALSE(offer->FindDeep(link)->worldRect().Intersection(strip).size().y > 0) << link;
            }
        }
    }
}

// The terms' strip rises into its place as the offer opens: at no frame is it drawn below the frame, over the map, nor
// over the links or the button beside it.
TEST(VipPanels, WhileTheOfferOpensItsTermsStayInTheirPlaceInTheFrame) {
    for (const int width : {540, 720}) {
        SCOPED_TRACE(fmt::format("at {}x960", width));
        Game game({.width = width, .height = 960, .locale = "ru"});
        game.StartServices();
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        MapTest::ArriveIn(game, Vals::Inst()._VIPStartLevel + 5);
        game.PressWhenReady("SpecialOffer");
        const Ref<Object> offer = FindComponent<SpecialOfferManager>()->object();
        const Ref<Object> terms = offer->FindDeep("Tip");
        int framesDrawn = 0;
        // The boxes are compared on each frame as the offer opens. Frames on which the strip is
        // not drawn yet are skipped, and the count makes sure that at least one was really
        // compared.
        game.WatchFrames([&] {
            const std::optional<Rect> strip = Game::DrawnBox(terms);
            if (!strip) return;
            ++framesDrawn;
            // The y axis points up, so the strip's lower edge must stay above the links and its
            // upper edge below the button.
            const auto below = Game::DrawnBox(offer->FindDeep("Links")).value();
            const auto above = Game::DrawnBox(offer->FindDeep("BUY")).value();
            EXPECT_GT(strip->min.y, below.max.y) << "under the frame, or over its links";
            EXPECT_LT(strip->max.y, above.min.y) << "over the button";
        });
        game.Wait(2);
        // The watcher refers to local variables of this pass, so it is removed before they go out
        // of scope.
        game.WatchFrames({});
        EXPECT_GT(framesDrawn, 0);
        EXPECT_EQ(game.NotSeenWhole(terms), std::nullopt);
        EXPECT_EQ(Errors::Count(), 0);
    }
}

}  // namespace
}  // namespace quintaro
