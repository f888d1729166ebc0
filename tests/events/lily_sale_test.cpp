/*
 * Follows Lily's sale from the draw that starts it, through its popup on arrival, to the end of
 * its day, and checks what the won popup may offer meanwhile. The sale's state is a start day and
 * a count of purchases left; both are read together, since the count means nothing once the day
 * has passed. The popup stands in the chain of things shown on arrival and must hand that chain on
 * when it closes.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/util/constants.h"
#include "events/event_popup_test.h"
#include "events/kinds/lily_sale/lily_sale_popup.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "screens/won/choice_panel.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// A configuration in which only Lily's sale and, when `ice` is set, the Ice ladder can be drawn.
std::string SaleConfig(bool ice) {
    // In a format string, doubled braces stand for one brace of the JSON; the single pair in Ice's
    // unlockLevel takes the argument, 1 when the ladder may be drawn and 999 when not. The other
    // events at 999 lie beyond the levels used here. The refresh count of 2 leaves room for the
    // sale beside one other event.
    return fmt::format(R"({{"activityRefreshCount": [2], "activityRefreshCountPower": [1], "activityGroups": [
  {{"groupType": "Solo", "activityInfos": [
    {{"name": "Ice", "power": 1, "unlockLevel": {}, "duration": 24, "totalLevel": 3, "mapFloderName": "Ice", "mapGroupNum": 1,
      "rewardGroups": [{{"RewardLevel": 3, "RewardCount": 1, "rewardPairGroup": [{{"type": "Gold", "number": 50}}]}}]}},
    {{"name": "Pearl", "power": 1, "unlockLevel": 999, "duration": 48, "totalLevel": 8, "mapFloderName": "Pearl"}},
    {{"name": "RichMan", "power": 1, "unlockLevel": 999, "duration": 48, "totalLevel": 22, "mapFloderName": "RichMan"}}]}},
  {{"groupType": "Energy", "activityInfos": [
    {{"name": "Empty", "power": 1, "unlockLevel": 1, "duration": 24, "bShowInMonth": false}},
    {{"name": "OneWin", "power": 1, "unlockLevel": 999, "duration": 24, "totalLevel": 4}},
    {{"name": "TotalWin", "power": 1, "unlockLevel": 999, "duration": 24, "totalLevel": 20}}]}},
  {{"groupType": "Linear", "activityInfos": [{{"name": "DeliciousCandy", "power": 1, "unlockLevel": 999, "duration": 48}}]}},
  {{"groupType": "Stable", "activityInfos": [{{"name": "LuckyEggs", "power": 1, "unlockLevel": 999, "duration": 48}}]}},
  {{"groupType": "Random", "activityInfos": [{{"name": "CandyBoom", "power": 1, "unlockLevel": 999, "duration": 24}}]}},
  {{"groupType": "Other", "activityInfos": [{{"name": "Joker", "power": 1, "unlockLevel": 999, "duration": 24}},
                                          {{"name": "LilySale", "power": 1, "unlockLevel": 1, "duration": 24, "bShowInMonth": false}}]}},
  {{"groupType": "Totalize", "activityInfos": [
    {{"name": "ValentineDay", "power": 1, "unlockLevel": 999, "duration": 168, "bShowInMonth": false}},
    {{"name": "Watering", "power": 1, "unlockLevel": 999, "duration": 720}},
    {{"name": "Fertilizer", "power": 1, "unlockLevel": 999, "duration": 720}},
    {{"name": "DoubleSweet", "power": 1, "unlockLevel": 999, "duration": 48}}]}}]}})",
                       ice ? 1 : 999);
}

TEST(LilySaleDraw, ADueSaleStartsBesideAnotherKindButNeverAlone) {
    for (const bool ice : {false, true}) {
        SCOPED_TRACE(ice ? "with the Ice ladder" : "alone");
        Game game;
        game.AddAsset("LevelRes/Activity_Config.json", SaleConfig(ice));
        game.StartServices();
        // Level 60 is past an unlock level of 1 and short of 999, so the configuration alone
        // decides what is open.
        setLastLevel(60);
        BeginMapVisit();
        EventDraw::RefreshAllActivityNew();
        EXPECT_EQ(GetLilySaleTimeLeftInSeconds() > 0, ice);
        // When the sale is the one thing due, nothing starts and the day is not recorded as drawn.
        EXPECT_EQ(GetRefreshActivityDay() == M_Functions::GetTodaysDate(), ice);
        if (!ice) continue;
        EXPECT_EQ(LilySaleCanBuyCount(), 3);
        EXPECT_EQ(LilySaleActivityDay(), M_Functions::GetTodaysDate());
    }
}

/// A map past the sale's unlock level, with the day's draw done and nothing else due.
class LilySale : public EventPopupTest {
protected:
    void SetUp() override {
        game.StartServices();
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
        // The furthest level is written to the save here, so tests that make no arrival also stand
        // past the unlock level.
        keys::LastLevel.Set(kFurthest);
    }
    static Ref<ActivityLilySale> Popup() { return PopupOf<ActivityLilySale>(); }
    bool Opens() {
        return game.WaitUntil([] { return static_cast<bool>(Popup()); }, 5);
    }
};

TEST_F(LilySale, TheWonPopupsGoodsBelongToTheSaleOnlyWhileItRuns) {
    const int today = M_Functions::GetTodaysDate();
    const struct {
        int startDay;
        int left;
        // Empty means that no sale runs; 0 means that it runs with its purchases used up. The two
        // must not be confused.
        std::optional<int> chances;
    } cases[] = {{0, 3, std::nullopt}, {today, 3, 3}, {today, 1, 1}, {today, 0, 0}, {today - 1, 3, std::nullopt}};
    // The same count of 3 gives 3 with today's start day but nothing with day 0 or yesterday's, so
    // the day is weighed before the count.
    for (const auto& c : cases) {
        SetLilySaleActivityDay(c.startDay);
        keys::LilySaleCanBuyCount.Set(c.left);
        EXPECT_EQ(ChoicePanel::SaleChancesLeft(), c.chances) << c.startDay << " " << c.left;
    }
    RefreshLilySale(today);
    // Reporting a use takes one purchase from a new sale: 3 becomes 2.
    LevelEvents().saleUsed();
    EXPECT_EQ(ChoicePanel::SaleChancesLeft(), 2);
}

TEST_F(LilySale, ItsPopupOpensOnArrivalOnceADayTellsThePurchasesLeftAndHandsTheChainOn) {
    RefreshLilySale(M_Functions::GetTodaysDate());
    // One left of three, which the popup must print as 1/3.
    keys::LilySaleCanBuyCount.Set(1);
    // What the end of the chain does shows that it was reached.
    M_Functions::State().m_bShowJokerActivity = true;
    Arrive(kFurthest);
    ASSERT_TRUE(Opens());
    game.Wait(1);
    EXPECT_TRUE(game.Shows("1/3"));
    // The flag set above is still up, so the end of the chain has not been reached while the popup
    // is open.
    EXPECT_TRUE(M_Functions::State().m_bShowJokerActivity) << "the chain waits for the popup";
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    // Closing the popup let the chain run to its end, which used the flag up.
    EXPECT_FALSE(M_Functions::State().m_bShowJokerActivity);

    // A restart within the same day shows that the day's showing is remembered in the save and not
    // just in the running game.
    game.Restart();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(3);
    EXPECT_FALSE(Popup()) << "once a day";
    game.PressWhenReady("LilySale");
    EXPECT_TRUE(Opens()) << "its button opens it at any time";
}

TEST_F(LilySale, ASaleThatEndsWithThePopupOpenClosesItAndItsGoodsGo) {
    RefreshLilySale(M_Functions::GetTodaysDate());
    Arrive(kFurthest);
    ASSERT_TRUE(Opens());
    // One second is left, so the sale runs out under the open popup, which must close without a
    // press.
    game.MoveClock(GetLilySaleTimeLeftInSeconds() - 1);
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 4));
    EXPECT_LE(GetLilySaleTimeLeftInSeconds(), 0);
    // This asks for no value at all: a sale that had merely sold out would answer 0 and fail here.
    EXPECT_FALSE(ChoicePanel::SaleChancesLeft());
}

}  // namespace
}  // namespace quintaro
