/*
 * Follows the monthly calendar from a finished event to its stamp, its prizes and the glow on the
 * map's top bar. The tests set the saved stamps and finished kinds directly, arrive on the map or
 * open the calendar, and then read back the save and the screen. What an opening or an arrival
 * uses up stays used up, so several tests open or arrive again to see that nothing happens twice.
 */
#include <gtest/gtest.h>

#include "core/skins/skin_config.h"
#include "events/manager/activity_manage.h"
#include "events/popups/monthly_calendar.h"
#include "map/map_test.h"
#include "map/top_bar.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class Calendar : public MapTest {
protected:
    // Gives a null reference when no calendar is up after two seconds, which is why callers assert
    // on it.
    Ref<MonthlyActivityCalendarManager> Open() {
        ActivityManage::Instance->OpenMonthlyActivityCalendarUI(false, false);
        game.Wait(2);
        return FindComponent<MonthlyActivityCalendarManager>();
    }
};

TEST_F(Calendar, ShowsTheMonthsKindsStampsTheFinishedOnesAndPaysEachPrizeOnce) {
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(1);
    FinishActivityOnce(ActivityName::Ice);
    const Ref<MonthlyActivityCalendarManager> calendar = Open();
    ASSERT_TRUE(calendar);
    const int tiles = calendar->tiles();
    // With a single tile the one stamp would already fill the calendar, and the check that no
    // prize is reached would fail.
    EXPECT_GE(tiles, 2);
    EXPECT_TRUE(game.Shows(MonthlyActivityIconItem::GetActivityNameString(ActivityName::Ice)));
    // One stamp of several tiles reaches no prize.
    game.Press("Prize1");
    EXPECT_FALSE(GetMonthlyActivityPrize(1));
    game.Press("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(FindComponent<MonthlyActivityCalendarManager>());

    // As many stamps as tiles makes both prizes due without finishing every kind.
    SetMonthlyActivityCalendarStamp(tiles);
    const int coins = GetPlayerGold();
    Open();
    game.Press("Prize1");
    game.Wait(4);
    game.PressWhenReady("Prize2");
    game.Wait(4);
    EXPECT_TRUE(GetMonthlyActivityPrize(1));
    EXPECT_TRUE(GetMonthlyActivityPrize(2));
    // Skins, or coins for each skin that the month's pool cannot give.
    const int owned = GetPlayerGold() - coins;
    // Each skin that cannot be given pays 500 coins, so the gain is 0 when all came as skins, 500
    // when one did not, and so on.
    EXPECT_EQ(owned % 500, 0);
    game.PressWhenReady("Button_Close");
    game.Wait(2);

    Open();
    EXPECT_FALSE(game.FindButton("Prize1"));
    EXPECT_FALSE(game.FindButton("Prize2"));
    // Opening the calendar again must not pay anything more.
    EXPECT_EQ(GetPlayerGold() - coins, owned);
}

TEST_F(Calendar, OpenedBeforeItsFirstMonthItNamesThisMonth) {
    HaveSeenTheDaysVipOffer();
    Arrive(36);
    // Below the calendar's unlock level no month has begun yet, and a finished streak still opens it.
    SetMonthlyActivityCalendarRefreshTime(0);
    FinishActivityOnce(ActivityName::OneWin);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(game.Shows("March Events"));
}

TEST_F(Calendar, AWaitingPrizeLightsTheBarsHiddenButtonWhichOpensTheCalendarWithItsHands) {
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(2);
    EXPECT_FALSE(HeadInMap::Instance->ShowsMonthlyEffect()) << "no stamp, no prize, no glow";

    // The stamps are set between two arrivals: the first shows the bar without a glow, the second
    // with it.
    SetMonthlyActivityCalendarStamp(99);
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(2);
    const Ref<Object> button = HeadInMap::Instance->MonthlyCalendarButton();
    // The button object itself stays inactive, so the glow is asked of the bar, and the click
    // below is called directly instead of being pressed on the screen.
    EXPECT_FALSE(button->active());
    EXPECT_TRUE(HeadInMap::Instance->ShowsMonthlyEffect());

    HeadInMap::Instance->ClickMonthlyActivityCalendarBtn();
    HeadInMap::Instance->ClickMonthlyActivityCalendarBtn();  // within the lock: no second calendar
    game.Wait(2);
    EXPECT_FALSE(HeadInMap::Instance->ShowsMonthlyEffect());
    int calendars = 0;
    // A search for one component could not tell one calendar from two, so the roots that hold one
    // are counted.
    for (Ref<Object> root : RootObjects()) calendars += root->GetInChildren<MonthlyActivityCalendarManager>() ? 1 : 0;
    ASSERT_EQ(calendars, 1);
    const Ref<Object> hand = FindObject("Prize1")->Child("Hand");
    ASSERT_TRUE(hand->active());
    EXPECT_EQ(hand->Get<Skeleton>()->Current(0)->name(), "SZ_DJ");
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(FindComponent<MonthlyActivityCalendarManager>());
}

TEST_F(Calendar, AKindFinishedSinceTheLastVisitIsStampedOnceAndTheArrivalOpensIt) {
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(1);
    // Finishing a kind leaves its name in the save. The next arrival opens the calendar, which
    // clears the name and the flag, so the arrival after that one stays on the map.
    FinishActivityOnce(ActivityName::DeliciousCandy);
    EXPECT_EQ(GetLastFinishedActivity(), "DeliciousCandy");
    // The next arrival ends in the calendar.
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(3);
    ASSERT_TRUE(FindComponent<MonthlyActivityCalendarManager>());
    EXPECT_EQ(GetLastFinishedActivity(), "");
    EXPECT_FALSE(GetIsShowMonthlyActivityCalendar());
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(3);
    EXPECT_FALSE(FindComponent<MonthlyActivityCalendarManager>());
}

}  // namespace
}  // namespace quintaro
