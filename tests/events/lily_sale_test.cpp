#include <gtest/gtest.h>

#include "core/util/constants.h"
#include "events/event_popup_test.h"
#include "events/kinds/lily_sale/lily_sale_popup.h"
#include "screens/won/choice_panel.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// A map past the sale's unlock level, with the day's draw done and nothing else due.
class LilySale : public EventPopupTest {
protected:
    void SetUp() override {
        game.StartServices();
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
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
        std::optional<int> chances;
    } cases[] = {{0, 3, std::nullopt}, {today, 3, 3}, {today, 1, 1}, {today, 0, 0}, {today - 1, 3, std::nullopt}};
    for (const auto& c : cases) {
        SetLilySaleActivityDay(c.startDay);
        keys::LilySaleCanBuyCount.Set(c.left);
        EXPECT_EQ(ChoicePanel::SaleChancesLeft(), c.chances) << c.startDay << " " << c.left;
    }
    RefreshLilySale(today);
    LevelEvents().saleUsed();
    EXPECT_EQ(ChoicePanel::SaleChancesLeft(), 2);
}

TEST_F(LilySale, ItsPopupOpensOnArrivalOnceADayTellsThePurchasesLeftAndHandsTheChainOn) {
    RefreshLilySale(M_Functions::GetTodaysDate());
    keys::LilySaleCanBuyCount.Set(1);
    // What the end of the chain does shows that it was reached.
    M_Functions::State().m_bShowJokerActivity = true;
    Arrive(kFurthest);
    ASSERT_TRUE(Opens());
    game.Wait(1);
    EXPECT_TRUE(game.Shows("1/3"));
    EXPECT_TRUE(M_Functions::State().m_bShowJokerActivity) << "the chain waits for the popup";
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(M_Functions::State().m_bShowJokerActivity);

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
    game.MoveClock(GetLilySaleTimeLeftInSeconds() - 1);
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 4));
    EXPECT_LE(GetLilySaleTimeLeftInSeconds(), 0);
    EXPECT_FALSE(ChoicePanel::SaleChancesLeft());
}

}  // namespace
}  // namespace quintaro
