#include "events/popups/monthly_calendar.h"
#include "map/map_test.h"
#include "map/top_bar.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using CalendarHighlight = MapTest;

TEST_F(CalendarHighlight, ShinesWhileAPrizeCanBeTakenAndGoesWhenTheCalendarOpens) {
    struct Case {
        int stamps;
        bool firstTaken, secondTaken, shines;
    };
    // The first arrival of a month starts its calendar afresh.
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(40);
    game.Wait(2);
    // With four events in their time the first prize wants two stamps and the second four. The prizes taken stay
    // taken from one case to the next, as they would in a month.
    for (const Case& c : {Case{1, false, false, false}, Case{2, false, false, true}, Case{3, true, false, false},
                          Case{4, true, false, true}, Case{4, true, true, false}}) {
        SCOPED_TRACE(c.stamps);
        game.Restart();
        game.StartServices();
        PerRun<MonthlyEventsInTime>().count = [] { return 4; };
        SetMonthlyActivityCalendarStamp(c.stamps);
        if (c.firstTaken) SetMonthlyActivityPrize(1);
        if (c.secondTaken) SetMonthlyActivityPrize(2);
        Arrive(40);
        game.Wait(3);
        EXPECT_EQ(HeadInMap::Instance->ShowsMonthlyEffect(), c.shines);
        if (!c.shines) continue;
        HeadInMap::Instance->ClickMonthlyActivityCalendarBtn();
        game.Wait(1);
        EXPECT_FALSE(HeadInMap::Instance->ShowsMonthlyEffect()) << "the calendar's opening takes it away";
        EXPECT_TRUE(std::ranges::any_of(RootObjects(), [](Ref<Object> root) {
            return static_cast<bool>(root->Get<MonthlyActivityCalendarManager>());
        }));
    }
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
