/*
 * Checks what the running event kinds do when a level is entered, won or lost, or when a screen
 * asks what to show. Most tests write a running event into the save, raise a signal of
 * LevelEvents(), and read the answer from the struct passed along, from the save or from the queue
 * of flights. The last test goes through LF_TaskManager instead, whose collected counts reach the
 * events' totals when they are pushed.
 */
#include <gtest/gtest.h>

#include "core/core_test.h"
#include "core/events/activity_config.h"
#include "core/events/level_events.h"
#include "core/tasks/task_manager.h"
#include "core/util/wall_clock.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class EventKinds : public CoreTest {
protected:
    EventKinds() {
        game.StartServices();
        setLastLevel(200);
        // The task manager is one shared instance, so flights left in its queue would turn up in
        // the lists compared below.
        LF_TaskManager::GetInstance().ClearAddFlyProcessData();
    }

    // Keeps only the targets, in queue order, so that a test can compare the order of the flights.
    static std::vector<FlyTarget> Flights() {
        std::vector<FlyTarget> kinds;
        for (const AddFlyProcessData& flight : LF_TaskManager::GetInstance().addFlyProcessDatas()) {
            kinds.push_back(flight._target);
        }
        return kinds;
    }
};

TEST_F(EventKinds, AWorldWinIsToldToTheRunningKindsInTheOrderOfTheirFlights) {
    RefreshDeliciousCandy(M_Functions::GetTodaysDate());
    RefreshLuckyEggs(M_Functions::GetTodaysDate());
    setMapLevel(200);
    // Collected before the win is told, since the win reads it: the same 7 comes back below as the
    // flight that can be doubled.
    LF_TaskManager::GetInstance().AddData(DeliciousCandyCounter(), 7, true);
    LevelWin win{.level = 200, .isNewLevel = true};
    LevelEvents().won(win);

    // The candy was started first, yet the eggs fly first: the order is not that of starting.
    EXPECT_EQ(Flights(),
              (std::vector{FlyTarget::Of(ActivityName::LuckyEggs), FlyTarget::Of(ActivityName::DeliciousCandy)}));
    EXPECT_TRUE(IsLuckyEggReady());
    ASSERT_EQ(win.doubles.size(), 1u);
    EXPECT_EQ(win.doubles[0].flight._addCount, 7);
}

TEST_F(EventKinds, AnEventLevelClimbsTheLadderAndEarnsThePrizeOnItsRewardStep) {
    SetActivityIndex(static_cast<int>(ActivityName::Ice));
    SetIsInActivity(true);
    const int last = Activity_Config::Inst().GetActivityInfo(ActivityName::Ice)->rewardGroups[0].RewardLevel;
    // Standing on the reward level itself, one win both climbs and earns the prize. The ladder
    // then points one past its end: with a last level of 5, it reads 6.
    SetActivityLevel(last);
    LevelWin win{.level = 110000 + last, .isEventLevel = true};
    LevelEvents().won(win);

    EXPECT_EQ(GetActivityLevel(), last + 1);
    EXPECT_TRUE(GetActivityWin());
    EXPECT_TRUE(GetActivityTakePrize());
    EXPECT_EQ(Flights(), std::vector{FlyTarget(LF_FlyItemType::OtherActivity)});
}

TEST_F(EventKinds, TheScreensOfALevelLearnTheirBadgesStripAndStakesFromTheRunningKinds) {
    // The struct goes out with a place and a level, and the kinds add their badges to it. Each is
    // flattened to name:stage:caption, so an empty caption leaves a trailing colon.
    const auto names = [](BadgePlace place, int level) {
        LevelBadges badges{place, level};
        LevelEvents().badges(badges);
        std::vector<std::string> shown;
        for (const LevelBadge& badge : badges.shown)
            shown.push_back(fmt::format("{}:{}:{}", badge.name, badge.stage, badge.caption));
        return shown;
    };
    const auto stripDue = [] {
        // Stays false unless a running kind sets it.
        bool due = false;
        LevelEvents().stripDue(due);
        return due;
    };
    setMapLevel(200);
    EXPECT_TRUE(names(BadgePlace::StartPopup, 200).empty());
    EXPECT_FALSE(stripDue());

    RefreshLuckyEggs(M_Functions::GetTodaysDate());
    StartDoubleSweet(2);
    EXPECT_EQ(names(BadgePlace::StartPopup, 200), (std::vector<std::string>{"LuckyEgg:0:", "DoubleSweet:2:"}));
    EXPECT_EQ(names(BadgePlace::LevelMenu, 200), std::vector<std::string>{"DoubleSweet:2:Lv 2"});
    // The map level is still 200 here, so it is the level passed in the struct that marks the
    // replay.
    EXPECT_TRUE(names(BadgePlace::StartPopup, 150).empty()) << "a replayed level earns no egg and moves no bowl";

    JoinStreak(2);
    SetActivityEnergyOneWinCurLv(2);
    EXPECT_TRUE(stripDue());
    // Entering moves the streak of 2 aside and leaves 0; only the victory below writes 2 + 1 = 3.
    LevelEvents().entering(200);
    EXPECT_EQ(GetActivityEnergyOneWinBefLv(), 2);
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 0) << "entering puts the streak at stake";
    LevelEvents().victory();
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 3) << "the win restores it one step longer";
    EXPECT_TRUE(GetActivityEnergyTakePrize());

    SetActivityEnergyOneWinCurLv(0);
    setMapLevel(150);
    LevelEvents().victory();
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 0) << "a replayed level does not count";
}

TEST_F(EventKinds, ALostEventLevelAboveTheFirstKeepsNoWinAndIsNoOrdinaryFailure) {
    SetActivityIndex(static_cast<int>(ActivityName::Ice));
    SetIsInActivity(true);
    // Set once, ahead of both losses, so that the check after the loop shows it was cleared.
    SetActivityWin(true);
    // A loss on level 1 counts as an ordinary failure, one on level 3 does not; the retry text and
    // the missing video offer are the same for both.
    for (const auto& [level, counts] : {std::pair{1, true}, std::pair{3, false}}) {
        SetActivityLevel(level);
        LevelLoss loss{.isEventLevel = true};
        LevelEvents().lost(loss);
        EXPECT_EQ(loss.countsAsFailure, counts) << level;
        EXPECT_EQ(loss.retryText, LanguageText::Fail_ActivityAgain);
        EXPECT_FALSE(loss.offersVideo);
    }
    EXPECT_FALSE(GetActivityWin());
}

/// The counts of a won level reach the totals of the running kinds, and so does a gain that a choice card doubled.
TEST_F(EventKinds, AWinFeedsTheRunningEvents) {
    using enum LF_TaskDataType;
    LF_TaskManager& tasks = LF_TaskManager::GetInstance();
    setLastLevel(200);
    SetDeliciousCandyActiveDay(M_Functions::GetTodaysDate());
    keys::DeliciousCandyTargetList.Set("302145");
    ResetWateringActivity();
    // Only the candy and the watering are running, so the 31 fertilizer must not reach a total.
    // The 7 of Item_G are no candy target either: the candy reads 31, not 38.
    for (const auto counter : {Collect_Item_R, Collect_Watering, Collect_Fertilizer}) tasks.AddData(counter, 31);
    tasks.AddData(Collect_Item_G, 7);
    tasks.PushData(true);
    EXPECT_EQ(DeliciousCandyCollectCount(), 31);
    EXPECT_TRUE(IsDeliciousCandyPopupReadyShow());
    EXPECT_EQ(GetWateringDropCount(), 31);
    EXPECT_EQ(GetFertilizerCount(), 0);

    tasks.AddAddFlyProcessData({Collect_Item_R, 31, 0, FlyTarget::Of(ActivityName::DeliciousCandy), true});
    // The copy keeps the argument apart from the queue's own entry, which the call changes. The 31
    // are added once more to the flight and to the candy's total, and both come to 62.
    tasks.addAddFlyProcessCount(AddFlyProcessData(tasks.addFlyProcessDatas().front()));
    EXPECT_EQ(tasks.addFlyProcessDatas().front()._addCount, 62);
    EXPECT_EQ(DeliciousCandyCollectCount(), 62);
}

}  // namespace
}  // namespace quintaro
