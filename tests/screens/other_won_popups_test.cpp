/*
 * Checks the won popups that come with choice cards or with money, and the coins, boosters, tasks
 * and scenes they lead to. The card tests deal panels over a running level until the wanted goods
 * lie on the first card, then buy it and read the saved amounts. The popup tests light the stars
 * on the score bar first and then make the popup, which takes its stars from there. Doubling a win
 * touches two places, the flights waiting in LF_TaskManager and the saved totals, so both are
 * read.
 */
#include "core/tasks/task_manager.h"
#include "core/tuning/vals.h"
#include "level/hud/score_bar.h"
#include "screens/won/choice_card.h"
#include "screens/won/choice_panel.h"
#include "screens/won/money_flight.h"
#include "screens/won/won_popup_with_choices.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using enum GoodsType;

Ref<Object> OpenWonPopup(const std::string& kind, int stars) {
    // Has to come before the popup is made: the stars lit here are the ones it later reports with
    // the win.
    UIHeadManager::Instance->scoreBar.lightStar = stars;
    return Instantiate(Template("LevelRes/Screens/PopupCanvas_Victory_" + kind));
}

void StartSale() {
    RefreshLilySale(M_Functions::GetTodaysDate());
    SetHasGiftAdsGuided(true);
    // The amounts in the card tests count from these 1000 coins.
    SetPlayerGold(1000);
}

/// Deals sales, a second apart since the clock seeds the draw, until the first card holds `goods`.
Ref<ChoicePanel> DealUntil(Game& game, GoodsType goods, const WinRecord& win) {
    for (int deal = 0; deal < 60; ++deal) {
        const auto canvas = Instantiate(Template("UI/Canvas"));
        const auto panel = Instantiate(Template("LevelRes/Screens/Choices"), canvas)->Get<ChoicePanel>();
        panel->InitChoiceItemNew(win, [] {});
        game.Wait(1);
        // Looks at the first card alone, which is why the tests can press Buy1 without searching
        // for the goods.
        if (panel->object()->Get<Victory_ChoiceItem>("Card1")->goods().type == goods) return panel;
        // A rejected deal goes with its whole canvas, so that its Buy1 cannot be mistaken for that
        // of the panel returned.
        Destroy(canvas);
    }
    Fail("the goods never came up");
}

TEST(ChoiceCards, TheGoodsFollowTheStarsTheLivesAndTheUnlockedBoosters) {
    Game game;
    EXPECT_EQ(GoodsOnOffer(3, false), (std::vector{Unlimited3hr, Unlimited12hr, Gold600, Gold1000}));
    // The flag adds Double at the end of the list.
    EXPECT_EQ(GoodsOnOffer(3, true).back(), Double);
    EXPECT_EQ(GoodsOnOffer(2, false), std::vector{Gold140});
    EXPECT_EQ(GoodsOnOffer(1, false), std::vector{Gold111});
    setHeart(4);
    setToolUnlockNum(3);
    // A life short of the full five adds Heart1, and the unlocked boosters add Lollipop1 and
    // Rocket1. The fresh game above had neither.
    EXPECT_EQ(GoodsOnOffer(1, false), (std::vector{Gold111, Heart1, Lollipop1, Rocket1}));
}

TEST(ChoiceCards, ACoinCardIsBoughtOnceAndNotWithoutTheCoins) {
    LastMove play(StartSale);
    Game& game = play.game();
    DealUntil(game, Lollipop5, {.stars = 2});
    // Kept as a pixel so that the same spot can be tapped whether or not a button still stands
    // there.
    const Vec2 pixel = game.FindButton("Buy1")->pixel;
    const int hammers = getToolCount(M_Tool_Type::Hammer);
    // One coin short of the price of 220.
    SetPlayerGold(219);
    game.Tap(pixel);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers);
    // The tap without enough coins put up a popup, which has to go before the card can be reached
    // again.
    game.PressWhenReady("Button_Close");
    game.Wait(1.5);

    SetPlayerGold(500);
    game.Tap(pixel);
    game.Tap(pixel);
    // Two taps, one sale: 500 - 220 = 280. A second sale would have left 60.
    EXPECT_EQ(GetPlayerGold(), 280);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 5);
    EXPECT_TRUE(game.Shows("2/3 Chance"));
}

TEST(ChoiceCards, TheOtherKindsDoubleACollectionBuyInTheStoreOrComeForAVideo) {
    LastMove play(StartSale);
    Game& game = play.game();
    const AddFlyProcessData booms{LF_TaskDataType::Collect_Item_Multy, 17, 0, FlyTarget::Of(ActivityName::CandyBoom),
                                  true};
    // The flight must be waiting in the manager as well as in the win record, since doubling is
    // checked on the manager's copy.
    LF_TaskManager::GetInstance().AddAddFlyProcessData(booms);
    const WinRecord win{.stars = 3, ._douleCollectDatas = {{Picture("ui/events/candy_boom"), booms}}};
    const auto doubling = DealUntil(game, Double, win);
    game.Press("Buy1");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("34"));
    EXPECT_EQ(LF_TaskManager::GetInstance().addFlyProcessDatas()[0]._addCount, 34);
    // Doubling costs 50 of the 1000 coins.
    EXPECT_EQ(GetPlayerGold(), 950);
    // The panel has to go before the next deal, or two buttons would be named Buy1.
    Destroy(doubling->object());

    AnswerVideos(StandIn::Answer::Accept);
    const auto selling = DealUntil(game, Gold600, win);
    game.Press("Buy1");
    game.PressWhenReady("StoreBuy");
    game.Wait(1);
    // The store pays out the 600 coins on top of 950.
    EXPECT_EQ(GetPlayerGold(), 1550);
    EXPECT_FALSE(game.FindButton("Buy1"));
    // Calls the handler directly for the card that comes for a video; the accepted video adds 10
    // coins.
    selling->ChoiceFreeClick();
    game.Wait(1);
    EXPECT_EQ(GetPlayerGold(), 1560);
}

TEST(ChoiceCards, DoubledStarsReplaceTheTotalAndFillThePigUpToItsBrim) {
    LastMove play(StartSale);
    const Vals& vals = Vals::Inst();
    LF_TaskManager& tasks = LF_TaskManager::GetInstance();
    const AddFlyProcessData stars{LF_TaskDataType::CollectStar, 3, 0, FlyTarget::Of(ActivityName::CandyBoom), false};
    tasks.AddAddFlyProcessData(stars);
    // Leaves room for the coins of one star, fewer than the doubled stars would bring, so the pig
    // has to stop at its brim.
    SetGoldenPigCoinNum(vals.goldenPigTotalAmount - vals.coinNumPerStar);
    DealUntil(play.game(), Double,
              {.stars = 3, .isInGoldPig = true, ._douleCollectDatas = {{Picture("ui/events/pig"), stars}}});
    play.game().Press("Buy1");
    // The total becomes the doubled count, 2 * 3 = 6. Adding that to the first three would give 9.
    EXPECT_EQ(LF_TaskManager::GetTaskData(stars._type, false), 6);
    EXPECT_EQ(tasks.addFlyProcessDatas()[0]._addCount, 6);
    EXPECT_EQ(GetGoldenPigCoinNum(), vals.goldenPigTotalAmount);
}

TEST(WonPopupWithChoices, LatePointsLightNoStarWhileItIsOpen) {
    LastMove play;
    ScoreBar& bar = UIHeadManager::Instance->scoreBar;
    const auto popup = OpenWonPopup("Choices", 0);
    play.game().Step(2);
    bar.showScore(100);
    EXPECT_EQ(bar.lightStar, 0);
    Destroy(popup);
    play.game().Step();
    bar.showScore(100);
    // The same 100 points light all three stars once the popup is gone, so it was the popup that
    // held them back and not too low a score.
    EXPECT_EQ(bar.lightStar, 3);
}

TEST(WonPopupWithChoices, EveryButtonLeadsOnAlsoWithoutAStarDuringTheSale) {
    const struct {
        const char* button;
        int stars;
        const char* scene;
        // The level the map stands at afterwards: one past level 100 for Next and Quit, level 100
        // itself for Replay.
        int mapLevel;
    } ways[] = {{"Next", 2, "LevelScene", 101}, {"Quit", 0, "MapSence", 101}, {"Replay", 3, "LevelScene", 100}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        LastMove play(StartSale);
        // No win can report -1, so a signal that never came is told apart from Quit's win with 0
        // stars.
        int starsHeard = -1;
        Signals().onLevelWinEvent.Connect(LastingOwner(), [&](int, int stars) { starsHeard = stars; });
        const auto popup = OpenWonPopup("Choices", way.stars);
        play.game().PressWhenReady(way.button);
        EXPECT_TRUE(play.game().WaitUntil([&] { return !popup; }));
        EXPECT_EQ(starsHeard, way.stars);
        EXPECT_EQ(Scenes::Current(), way.scene);
        EXPECT_EQ(getMapLevel(), way.mapLevel);
    }
}

TEST(WonPopupWithChoices, OrdersTasksAndFillsThePigByWholeStars) {
    LastMove play;
    const auto popup = OpenWonPopup("Choices", 0)->Get<PopupManager_Victory>();
    const auto task = [](int id, float rate) {
        LF_Task made;
        made.ID = id;
        made.ExecutionRate = rate;
        return made;
    };
    // The higher rate goes first, so 2 leads with 80. Of the two tasks at 50 the later one, 3,
    // goes ahead of 1. The second task with ID 1 is dropped; if its 99 counted, 1 would lead.
    popup->AddTaskInOrder({task(1, 50), task(2, 80), task(3, 50), task(1, 99)});
    std::vector<int> order;
    for (const LF_Task& listed : popup->ListAllTask) order.push_back(listed.ID);
    EXPECT_EQ(order, (std::vector{2, 3, 1}));

    // The room left is two stars' coins and one coin more. Of three stars two fit whole, and the
    // odd coin's room stays empty rather than being filled by part of the third.
    SetGoldenPigCoinNum(Vals::Inst().goldenPigTotalAmount - 2 * Vals::Inst().coinNumPerStar - 1);
    EXPECT_EQ(PopupManager_Victory::CalculateTransferCoinNumAndGoldenNum(3), 2);
    EXPECT_EQ(GetGoldenPigCoinNum(), Vals::Inst().goldenPigTotalAmount - 1);
}

TEST(WonPopupWithMoney, AVideoDoublesTheMoneyAndLeavesByItselfFiveTimesADay) {
    // With four videos watched today one is left; with five the button must be missing.
    for (const int watched : {4, 5}) {
        LastMove play([watched] {
            SetDoubleMoneyAdsShowDay(M_Functions::GetTodaysDate());
            SetDoubleMoneyAdsShowTimes(watched);
        });
        Game& game = play.game();
        AnswerVideos(StandIn::Answer::Accept);
        OpenWonPopup("Money", 0);
        ASSERT_TRUE(Offers(game, "Next"));
        game.Wait(1);
        ASSERT_EQ(game.FindButton("Double").has_value(), watched < 5);
        if (watched == 5) continue;

        const Ref<Text> money = FindObject("LevelMoney")->Get<Text>();
        // Cuts off the leading "x" of the amount.
        const int before = std::stoi(money->text().substr(1));
        game.Press("Double");
        game.Wait(0.5);
        EXPECT_EQ(money->text(), fmt::format("x{}", 2 * before));
        // Nothing is pressed after Double: the popup leaves for the map by itself.
        EXPECT_TRUE(ArrivesAt(game, "MapSence"));
        EXPECT_EQ(GetDoubleMoneyAdsShowTimes(), 5);
    }
}

TEST(WonPopupWithMoney, TheFiveVideosOfADayAreNotOfferedAgainOnADayTheClockGoesBackTo) {
    // The five were watched on the day after this one.
    LastMove play([] {
        // The saved day lies ahead of the clock. The count may start anew only on a later day than
        // the saved one; a test for merely another day would offer five more videos here.
        SetDoubleMoneyAdsShowDay(M_Functions::GetTodaysDate() + 1);
        SetDoubleMoneyAdsShowTimes(5);
    });
    Game& game = play.game();
    AnswerVideos(StandIn::Answer::Accept);
    OpenWonPopup("Money", 0);
    ASSERT_TRUE(Offers(game, "Next"));
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("Double"));
}

TEST(WonPopupWithMoney, AWinThatOpensAThemeAddsItsBonus) {
    constexpr int kSecondTheme = 40;
    // Winning level 39 opens level 40, where the second theme begins.
    Play play(Level(), {.number = kSecondTheme - 1});
    OpenWonPopup("Money", 0);
    play.Wait(0.5f);
    const Ref<Text> money = FindObject("LevelMoney")->Get<Text>();
    // Read early, while the bonus is not yet in the amount, so that the later text can be compared
    // with it.
    const int before = std::stoi(money->text().substr(1));
    play.Wait(3);
    EXPECT_EQ(money->text(), fmt::format("x{}", before + 1000));
}

TEST(WonPopupWithMoney, EveryCoinLandsHoweverFewAndByWhicheverPath) {
    LastMove play;
    MoneyFly(play.board(), {0, 0}, {-500, 1200}, 20);
    for (const MoneyPath path : {MoneyPath::Bend, MoneyPath::Zigzag})
        FlyCoin(play.board(), {0, 0}, {-500, 1200}, true, path);
    play.Wait(0.35f);
    // Four coins are in the air: one from each FlyCoin call and two that MoneyFly made of its 20.
    // With a trail each that is eight items.
    EXPECT_EQ(play.board().flyItems.size(), 2u * 4) << "each coin with its trail";
    play.Wait(4);
    EXPECT_TRUE(play.board().flyItems.empty());
}

}  // namespace
}  // namespace quintaro
