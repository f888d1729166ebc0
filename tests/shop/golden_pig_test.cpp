#include "core/tasks/task_manager.h"
#include "core/tuning/vals.h"
#include "core/util/wall_clock.h"
#include "map/arrival_chain.h"
#include "map/map_test.h"
#include "map/top_bar.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// A player on the map with a pig that has not yet been emptied this week.
class GoldenPig : public MapTest {
protected:
    // The services are started before the save is written, and the save is written before the
    // arrival that draws the pig from it. Marking the day's VIP offer as seen keeps that popup
    // from covering the bar.
    void ArriveWith(int coins, int level = 40) {
        game.StartServices();
        SetGoldenPigBuyTimeWeekly(M_Functions::CurrentWeek());
        SetGoldenPigCoinNum(coins);
        HaveSeenTheDaysVipOffer();
        Arrive(level);
        game.Wait(1.5);
    }
    static Ref<Object> Pig() { return HeadInMap::Instance->GoldenPigButton(); }
    static std::string Label() { return Pig()->GetInChildren<Text>()->text(); }
    static float FillWidth() { return Pig()->FindDeep("fill")->size().x; }
};

TEST_F(GoldenPig, ShowsItsFillAndFullWhenItHoldsItsCapacity) {
    // The widths follow 40 + 200 * coins / 300 once there is a coin: 1 gives 40.67, 150 gives 140
    // and 300 gives 240. Zero coins draw nothing, and 450 stays at the full 240.
    struct Case {
        int coins;
        const char* label;
        float width;
    };
    // With a capacity of 300, one coin shows its share and the 40 that make a single coin seen.
    for (const Case& c : {Case{0, "0/300", 0}, Case{1, "1/300", 40.67f}, Case{150, "150/300", 140},
                          Case{300, "FULL", 240}, Case{450, "FULL", 240}}) {
        SCOPED_TRACE(c.coins);
        game.Restart();
        game.StartServices();
        // ArriveWith starts the services a second time, so both amounts have to outlast that call
        // for the labels to read "/300".
        Vals::Inst().goldenPigTotalAmount = 300;
        Vals::Inst().goldenPigBuyAmount = 150;
        ArriveWith(c.coins);
        ASSERT_TRUE(Pig() && Pig()->active());
        EXPECT_EQ(Label(), c.label);
        EXPECT_NEAR(FillWidth(), c.width, 0.01);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(GoldenPig, IsBoughtOnceAWeekEmptiesAndLeavesTheBar) {
    ArriveWith(900);
    StandIn::Instance().script.purchase = StandIn::Answer::Refuse;
    game.Press("GoldPig");
    game.PressWhenReady("BuyPig");
    game.Wait(2);
    EXPECT_EQ(GetGoldenPigCoinNum(), 900) << "a cancelled purchase changes nothing";
    EXPECT_EQ(GetPlayerGold(), 0);

    StandIn::Instance().script.purchase = StandIn::Answer::Accept;
    const int gold = GetPlayerGold();
    game.Wait(0.6);
    game.Press("BuyPig");
    // One frame is enough for the coins to be paid and the pig emptied. The flight that follows
    // must not pay again, which the wait of five seconds checks.
    game.Step();
    EXPECT_EQ(GetPlayerGold(), gold + 900);
    EXPECT_EQ(GetGoldenPigCoinNum(), 0);
    EXPECT_TRUE(IsAlreadyBuyGoldenPigWeekly());
    EXPECT_FALSE(game.FindButton("BuyPig")) << "an empty pig is not for sale";
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("x900"); }, 1))
        << "the claim shows what the pig held at the tap";
    game.Wait(5);
    EXPECT_EQ(GetPlayerGold(), gold + 900) << "the flight only shows";
    EXPECT_FALSE(Pig());

    game.Restart();
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(40);
    game.Wait(2);
    // On a new arrival the button exists but is inactive, so its own flag is read here; right
    // after the purchase Pig() itself was empty.
    EXPECT_FALSE(Pig()->activeSelf()) << "not again this week";
    game.Restart();
    // Seven whole days land in the next week whatever weekday the test runs on.
    game.MoveClock(7 * 86400);
    game.StartServices();
    Arrive(40);
    game.Wait(2);
    EXPECT_TRUE(Pig()->activeSelf()) << "back, empty, in a new week";
    EXPECT_EQ(GetGoldenPigCoinNum(), 0);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(GoldenPig, BelowItsAmountItCannotBeBought) {
    ArriveWith(100);
    game.Press("GoldPig");
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("BuyPig"));
    EXPECT_TRUE(game.FindButton("CannotBuy"));
    EXPECT_TRUE(game.Shows("600"));
}

TEST_F(GoldenPig, FliesInFromTheMapOnItsLevelAndOpensItsOffer) {
    game.StartServices();
    const int level = Vals::Inst()._goldenPigLevel;
    // No coins are stored on this path, so the offer that opens at the end shows "CannotBuy".
    SetGoldenPigBuyTimeWeekly(M_Functions::CurrentWeek());
    Arrive(level, News::LevelOpened);
    game.Wait(0.5);
    EXPECT_FALSE(Pig()->activeSelf()) << "it waits for its flight";
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton("CannotBuy").has_value(); }, 20));
    EXPECT_TRUE(Pig()->activeSelf());
    EXPECT_FALSE(HeadInMap::Instance->WaitsForGoldenPig());
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(GoldenPig, ShowsWhatItHeldBeforeItsFlightOfCoinsUntilThatLands) {
    for (const bool flightsPlay : {false, true}) {
        SCOPED_TRACE(flightsPlay);
        game.Restart();
        game.StartServices();
        // Without the arrival's step that plays a won level's flights, the pig shows what it holds at once.
        if (!flightsPlay) ArrivalChain::SetShow(ArrivalStep::FabulousClose, {});
        // The task manager is a singleton, so its records are cleared before and after each pass
        // to keep one pass from feeding the next.
        LF_TaskManager::GetInstance().ClearAddFlyProcessData();
        // The record stands for 30 coins on top of 270, which makes the 300 that ArriveWith
        // stores. Until the flight lands, the label must read the earlier 270.
        LF_TaskManager::GetInstance().AddAddFlyProcessData(
            {LF_TaskDataType::CollectStar, 30, 270, LF_FlyItemType::GoldPig, true});
        ArriveWith(300);
        EXPECT_EQ(Label(), flightsPlay ? "270/1200" : "300/1200");
        if (flightsPlay) {
            EXPECT_TRUE(game.WaitUntil([] { return Pig()->scale().x > 1.1f; }, 3)) << "it swells as the coins land";
            game.Wait(4);
            EXPECT_EQ(Label(), "300/1200");
        }
        LF_TaskManager::GetInstance().ClearAddFlyProcessData();
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST_F(GoldenPig, BouncesAsCoinsLandAndBreathesAgain) {
    ArriveWith(300);
    // The curve peaks halfway, at 0.5, so the first look after half a second finds the pig near
    // its largest. At 2.1 seconds the bounce is over and a slight breathing, below 1.04, remains.
    HeadInMap::Instance->FlyGoldPig(Curve("0:0 0.5:1 1:0"));
    game.Wait(0.5);
    EXPECT_GT(Pig()->scale().x, 1.1f);
    game.Wait(1.6);
    EXPECT_LT(Pig()->scale().x, 1.04f);
    HeadInMap::Instance->InitializeGoldenPig(false);
    EXPECT_EQ(Label(), "300/1200");
}

}  // namespace
}  // namespace quintaro
