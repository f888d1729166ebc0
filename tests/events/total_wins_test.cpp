#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/save/lives.h"
#include "core/save/signals.h"
#include "core/save/win_streak.h"
#include "events/event_popup_test.h"
#include "events/kinds/total_wins/total_wins_popup.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

void JoinTotalWins(int wins) {
    SetActivityEnergyIndex(static_cast<int>(ActivityEnergyName::TotalWin));
    SetIsInActivityEnergy(true);
    SetActivityEnergyEndTimeStamp(M_Functions::GetTimeStampToInt64() + 2 * kSecondsPerDay);
    SetActivityEnergyTotalWinBefLv(wins);
    SetActivityEnergyTotalWinCurLv(wins);
}

TEST(TotalWins, AWonFurthestLevelCountsAndTheSecondEarnsABox) {
    LastMove play([] { JoinTotalWins(1); });
    play.Win();
    play.Wait(3);
    EXPECT_EQ(GetActivityEnergyTotalWinCurLv(), 2);
    EXPECT_TRUE(GetActivityEnergyTakePrize());
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(2), 0);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(7), 0);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(8), 1);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(20), 2);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(1), -1);
}

class TotalWinBoard : public EventPopupTest {
protected:
    static Ref<ActivityEnergyTotalWin> Popup() { return PopupOf<ActivityEnergyTotalWin>(); }

    /// Back on the map after the win that made the count.
    void ArriveAfterWin(int wins, bool box) {
        BeginDay();
        JoinTotalWins(wins);
        SetActivityEnergyTotalWinBefLv(wins - 1);
        SetActivityEnergyTakePrize(box);
        SetIsOpenActvivtyEnergyPopup(true);
        Arrive(kFurthest);
    }
};

TEST_F(TotalWinBoard, AWinThatReachesABoxOpensItOnceThroughTheMapsPack) {
    ArriveAfterWin(2, true);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1.2);
    // Closing as the box opens is ignored.
    Popup()->ClosePopup();
    game.Wait(0.5);
    ASSERT_TRUE(Popup());
    Claim();
    EXPECT_GT(GetLifeUnlimitedTimeLeft(), 14 * 60);
    EXPECT_FALSE(GetActivityEnergyTakePrize());
    EXPECT_EQ(GetActivityEnergyTotalWinBefLv(), 2);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->canPlay);
    EXPECT_FALSE(GetActivityEnergyTotalWinComplete());
}

TEST_F(TotalWinBoard, ABoxLeftByAQuitIsOfferedAgain) {
    // The count was already shown as reached when the game was quit before the box opened.
    ArriveAfterWin(8, true);
    SetActivityEnergyTotalWinBefLv(8);
    SetIsOpenActvivtyEnergyPopup(false);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1.2);
    Claim();
    EXPECT_GT(GetLifeUnlimitedTimeLeft(), 0);
    EXPECT_FALSE(GetActivityEnergyTakePrize());
}

TEST_F(TotalWinBoard, AWinBetweenBoxesOpensNothing) {
    ArriveAfterWin(5, false);
    game.Wait(3);
    EXPECT_FALSE(Popup());
}

TEST_F(TotalWinBoard, TheTwentiethWinCompletesTheEvent) {
    const auto reports = std::make_shared<std::vector<std::string>>();
    Signals().designEvent.Connect(LastingOwner(), [reports](const std::string& id) { reports->push_back(id); });
    ArriveAfterWin(20, true);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1.2);
    Claim();
    EXPECT_TRUE(GetActivityEnergyTotalWinComplete());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::TotalWin));
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    EXPECT_FALSE(game.FindButton("MainActivity"));
    for (const char* report : {"Activity:TotalWin:RewardLevel2", "Activity:TotalWin:Complete"}) {
        EXPECT_EQ(std::ranges::count(*reports, report), 1) << report;
    }
}

TEST_F(TotalWinBoard, TheLivesDisplayShowsFullOrCountsTheTimeDown) {
    struct Case {
        const char* name;
        std::function<void()> lives;
        std::function<bool(const std::string&, const std::string&)> shown;
    };
    const auto timer = [] { return Popup()->object()->Child("Scaler/Scaler/Lives/Timer")->Get<Text>()->text(); };
    const Case cases[] = {
        {"full", [] { setHeart(GetHeartUpperLimitCount()); },
         [](const std::string& first, const std::string& later) { return first == "Full" && later == "Full"; }},
        // 45 minutes of unlimited lives: minutes and seconds, counting down.
        {"unlimited", [] { SetUnlimitedLivesTimeStamp(45 * 60, ResourceItemType::Test); },
         [](const std::string& first, const std::string& later) {
             return first.starts_with("44:") && later.starts_with("44:") && first != later;
         }},
        // A life on its way: the minutes and seconds to it.
        {"refilling",
         [] {
             setHeart(2);
             setTimer(20 * 60);
         },
         [](const std::string& first, const std::string& later) {
             return first.starts_with("19:") && later.starts_with("19:") && first != later;
         }}};
    for (const Case& c : cases) {
        ArriveAfterWin(5, false);
        SetIsOpenActvivtyEnergyPopup(false);
        SetIsFirstIntoActivityEnergy(true);
        c.lives();
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5)) << c.name;
        EXPECT_FALSE(Popup()->object()->Child("Scaler/Scaler/Lives")->activeSelf()) << "hidden as the popup opens";
        game.Wait(1.5);
        const std::string first = timer();
        game.Wait(2.2);
        EXPECT_TRUE(c.shown(first, timer())) << c.name << ": " << first << " then " << timer();
        const bool unlimited = std::string_view(c.name) == "unlimited";
        EXPECT_EQ(Popup()->object()->Child("Scaler/Scaler/Lives/Heart/Unlimited")->activeSelf(), unlimited) << c.name;
        EXPECT_EQ(Popup()->object()->Child("Scaler/Scaler/Lives/Add")->activeSelf(), c.name == cases[2].name) << c.name;
        Popup()->ClosePopup();
        ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
        ClearUnlimitedLivesTime();
    }
}

}  // namespace
}  // namespace quintaro
