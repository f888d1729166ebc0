/*
 * Checks which events the daily draw starts, when it counts a day as drawn and which running
 * events it must leave alone. Each test builds a configuration whose unlock levels decide the
 * candidates, installs it before the services start, then runs the draw or starts one kind
 * directly and reads the saved state. Where more than one kind may be picked, the checks are
 * worded to hold for either. The stored day of the last draw is shared by all calls, so a second
 * draw needs a later day or that value put back to -1.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/core_test.h"
#include "core/events/activity_config.h"
#include "core/tuning/vals.h"
#include "core/util/wall_clock.h"
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using M_Functions::GetTodaysDate;

/// A configuration in which the tests choose who may be drawn: a kind is unlocked at `open`, and kept away at 999.
std::string Config(std::string_view counts, std::string_view weights, int solo, int streak, int candy,
                   bool candyInCalendar = true, int eggs = 999, int boom = 999) {
    // In the format string doubled braces are literal JSON braces, and each single pair takes the
    // next argument in order. That is why solo is passed three times, for Ice, Pearl and RichMan,
    // and streak twice, for OneWin and TotalWin. Counts and weights are pasted as JSON text such
    // as "[1]", and the bool prints as true or false, which JSON accepts. A kind added here needs
    // its argument at the matching place in the list.
    return fmt::format(R"({{"activityRefreshCount": {}, "activityRefreshCountPower": {}, "activityGroups": [
  {{"groupType": "Solo", "activityInfos": [
    {{"name": "Ice", "power": 10, "unlockLevel": {}, "duration": 24, "totalLevel": 3, "mapFloderName": "Ice", "mapGroupNum": 3,
      "rewardGroups": [{{"RewardLevel": 3, "RewardCount": 1, "rewardPairGroup": [{{"type": "Gold", "number": 50}}]}}]}},
    {{"name": "Pearl", "power": 10, "unlockLevel": {}, "duration": 48, "totalLevel": 8, "mapFloderName": "Pearl"}},
    {{"name": "RichMan", "power": 10, "unlockLevel": {}, "duration": 48, "totalLevel": 22, "mapFloderName": "RichMan"}}]}},
  {{"groupType": "Energy", "activityInfos": [
    {{"name": "Empty", "power": 1, "unlockLevel": 1, "duration": 24, "bShowInMonth": false}},
    {{"name": "OneWin", "power": 10, "unlockLevel": {}, "duration": 24, "totalLevel": 4}},
    {{"name": "TotalWin", "power": 10, "unlockLevel": {}, "duration": 24, "totalLevel": 20}}]}},
  {{"groupType": "Linear", "activityInfos": [{{"name": "DeliciousCandy", "power": 10, "unlockLevel": {}, "duration": 48, "bShowInMonth": {}}}]}},
  {{"groupType": "Stable", "activityInfos": [{{"name": "LuckyEggs", "power": 10, "unlockLevel": {}, "duration": 48, "totalLevel": 16}}]}},
  {{"groupType": "Random", "activityInfos": [{{"name": "CandyBoom", "power": 10, "unlockLevel": {}, "duration": 24, "totalLevel": 3}}]}},
  {{"groupType": "Other", "activityInfos": [{{"name": "Joker", "power": 1, "unlockLevel": 999, "duration": 24}},
                                          {{"name": "LilySale", "power": 1, "unlockLevel": 999, "duration": 24, "bShowInMonth": false}}]}},
  {{"groupType": "Totalize", "activityInfos": [
    {{"name": "ValentineDay", "power": 1, "unlockLevel": 999, "duration": 168, "bShowInMonth": false}},
    {{"name": "Watering", "power": 1, "unlockLevel": 999, "duration": 720}},
    {{"name": "Fertilizer", "power": 1, "unlockLevel": 999, "duration": 720}},
    {{"name": "DoubleSweet", "power": 1, "unlockLevel": 999, "duration": 48}}]}}]}})",
                       counts, weights, solo, solo, solo, streak, streak, candy, candyInCalendar, eggs, boom);
}

// Use stores a last level of 10 unless told otherwise, so 1 is already reached and 999 is out of
// reach until a test raises the level that far.
constexpr int kOpen = 1;
constexpr int kShut = 999;

class DailyDraw : public CoreTest {
protected:
    void Use(const std::string& config, int last = 10) {
        // The file has to be in place before the services start, so that they find this
        // configuration.
        game.AddAsset("LevelRes/Activity_Config.json", config);
        game.StartServices();
        setLastLevel(last);
        // A fixed total of 100 gives the tests near the end of the game a known distance: last
        // level 80 leaves 20.
        Vals::Inst().SetTotalLevelCount(100);
        BeginMapVisit();
    }

    // Both parts are needed: closing a ladder sets its end but keeps its index, so the index alone
    // would still report it as running.
    static bool SoloRuns() { return GetActivityIndex() >= 0 && !GetActivityIsEnd(); }
    // Streaks count from 1 and store -1 when none runs, unlike ladders, for which 0 is a valid
    // index.
    static bool StreakRuns() { return GetActivityEnergyIndex() > 0; }
    static bool CandyRuns() { return GetDeliciousCandyTimeLeftInSeconds() > 0; }
};

TEST_F(DailyDraw, DrawsOnceADayAndTopsUpToTheDrawnCount) {
    Use(Config("[1]", "[1]", kOpen, kShut, kShut));
    EventDraw::RefreshAllActivityNew();
    EXPECT_EQ(GetRefreshActivityDay(), GetTodaysDate());
    EXPECT_TRUE(SoloRuns());
    const int first = GetActivityIndex();

    // Closed early on the same day: a restart only refreshes the buttons.
    ActivityManage::CloseActivity();
    // The day is already stored as drawn, so the draw after the restart leaves the closed ladder
    // closed, with its old index.
    game.Restart();
    EventDraw::RefreshAllActivityNew();
    EXPECT_FALSE(SoloRuns());
    EXPECT_EQ(GetActivityIndex(), first);

    // One day on, the stored day no longer matches today, and the same call draws again.
    game.MoveClock(kSecondsPerDay);
    EventDraw::RefreshAllActivityNew();
    EXPECT_TRUE(SoloRuns());
}

TEST_F(DailyDraw, LuckyEggsStartFreshWhenTheyAloneMayBeDrawn) {
    Use(Config("[1]", "[1]", kShut, kShut, kShut, true, kOpen, kShut));
    // What the last of them left.
    SetLuckyEggsLevel(7);
    // Level, reward and gift flag are all set to used values, so the checks below can only pass if
    // the start clears each of them.
    keys::LuckyEggsRewards[2].Set(true);
    SetIsLuckyEggsGiftReady(true);
    EventDraw::RefreshAllActivityNew();
    EXPECT_EQ(LuckyEggsActiveDay(), GetTodaysDate());
    EXPECT_GT(GetLuckyEggsTimeLeftInSeconds(), 0);
    EXPECT_EQ(LuckyEggsLevel(), 0);
    EXPECT_EQ(LuckyEggsRewardsCount(), 0);
    EXPECT_FALSE(IsLuckyEggsGiftReady());
    EXPECT_LE(GetCandyBoomTimeLeftInSeconds(), 0);
}

TEST_F(DailyDraw, CandyBoomStartsAFreshCycleWhenItAloneMayBeDrawn) {
    Use(Config("[1]", "[1]", kShut, kShut, kShut, true, kShut, kOpen));
    // A count left from an earlier cycle, which the new start has to put back to 0.
    SetCandyBoomTargetCollectCount(33);
    EventDraw::RefreshAllActivityNew();
    EXPECT_EQ(CandyBoomActiveDay(), GetTodaysDate());
    EXPECT_GT(GetCandyBoomTimeLeftInSeconds(), 0);
    EXPECT_EQ(CandyBoomTargetCollectCount(), 0);
    EXPECT_TRUE(CandyBoomLevel() >= 1 && CandyBoomLevel() <= 3) << CandyBoomLevel();
    // The following level is chosen together with the current one and must differ from it, so the
    // same level does not come twice running.
    EXPECT_NE(CandyBoomLevelNext(), CandyBoomLevel());
    EXPECT_LE(GetLuckyEggsTimeLeftInSeconds(), 0);
}

TEST_F(DailyDraw, NothingToDrawStoresNoDaySoThatALaterCallTriesAgain) {
    Use(Config("[1]", "[1]", kShut, kShut, kShut));
    EventDraw::RefreshAllActivityNew();
    // The kind named Empty is unlocked at level 1 in this configuration too, but it does not count
    // as something drawn: the day stays at -1.
    EXPECT_EQ(GetRefreshActivityDay(), -1);

    // Level 999 reaches the unlock level of the shut kinds. As no day was stored, this second call
    // on the same date may still draw.
    setLastLevel(kShut);
    EventDraw::RefreshAllActivityNew();
    EXPECT_EQ(GetRefreshActivityDay(), GetTodaysDate());
    EXPECT_TRUE(SoloRuns());
}

TEST_F(DailyDraw, ASoloPickLeavesTheOtherSoloKindsAndTwoCanBeOneSoloAndOneStreak) {
    // Two are to be drawn from three ladders and two streaks. A second ladder is ruled out by the
    // first, so the pair has to be one of each.
    Use(Config("[2]", "[1]", kOpen, kOpen, kShut));
    EventDraw::RefreshAllActivityNew();
    EXPECT_TRUE(SoloRuns());
    EXPECT_TRUE(StreakRuns());
}

TEST_F(DailyDraw, AKindOfTheCalendarNotFinishedThisMonthComesFirst) {
    Use(Config("[1]", "[1]", kOpen, kShut, kOpen));
    // The two candidates of the calendar are the pool, and one of them starts.
    for (int day = 0; day < 6; ++day) {
        // Both kinds are ended before the draw, so what runs afterwards was started by this call.
        CleanDeliciousCandy();
        ActivityManage::CloseActivity();
        EventDraw::RefreshAllActivityNew();
        // Two bools that differ mean exactly one is true, so this rejects both running as well as
        // neither.
        EXPECT_NE(SoloRuns(), CandyRuns()) << day;
        // Three days outlast the 48 hours of the longer kinds and give the next round a fresh date
        // to draw on.
        game.MoveClock(3 * kSecondsPerDay);
    }
    // Once the sweets are finished, only the ladders are left to come first.
    FinishActivityOnce(ActivityName::DeliciousCandy);
    for (const ActivityName ladder : {ActivityName::Ice, ActivityName::Pearl, ActivityName::RichMan}) {
        // With the ladders finished as well, no open kind is unfinished any more. The draw must
        // then still start one of them instead of none.
        FinishActivityOnce(ladder);
    }
    CleanDeliciousCandy();
    ActivityManage::CloseActivity();
    EventDraw::RefreshAllActivityNew();
    EXPECT_NE(SoloRuns(), CandyRuns());
}

TEST_F(DailyDraw, StreaksStayAwayFromTheLastLevelsAndOnlyWinsInARowComeNearThem) {
    // Out of 100 levels, 79 leaves 21 and still gets a streak, while 80 leaves 20 and gets none.
    for (const auto& [last, streaks] : {std::pair{79, true}, std::pair{75, true}, std::pair{80, false}}) {
        Use(Config("[1]", "[1]", kShut, kOpen, kShut), last);
        SetActivityEnergyIndex(-1);
        // The rounds share one date, so without this the second and third draw would be skipped as
        // already done.
        SetRefreshActivityDay(-1);
        EventDraw::RefreshAllActivityNew();
        EXPECT_EQ(StreakRuns(), streaks) << last;
        // With 25 levels left, the streak that starts must be the one with index 1.
        if (last == 75) {
            EXPECT_EQ(GetActivityEnergyIndex(), 1);
        }
        ActivityManage::CloseActivityEnergy();
    }
}

TEST_F(DailyDraw, ALostEventLevelThatCostALifeSendsTheLadderBack) {
    Use(Config("[1]", "[1]", kOpen, kShut, kShut));
    // Started directly, without a draw. The second argument is the ladder's index.
    ActivityManage::RefreshActivity(*Activity_Config::Inst().GetActivityInfo(ActivityName::Ice), 0);
    for (const bool lifeLost : {false, true}) {
        SetActivityLevel(3);
        SetIsInActivity(true);
        SetActivityWin(false);
        // The only input that differs between the rounds. Without a lost life the level stays 3;
        // with one it drops to 1, and the visit keeps 3 as the level the ladder fell from.
        SetActivityIsUseHeart(lifeLost);
        EXPECT_TRUE(EventDraw::UpdateActivity());
        EXPECT_EQ(GetActivityLevel(), lifeLost ? 1 : 3);
        EXPECT_EQ(MapVisit().activityIsFail, lifeLost);
        EXPECT_EQ(MapVisit().lastActivityLevel, lifeLost ? 3 : 0);
        EXPECT_TRUE(MapVisit().isNeedOpenActivityPopup);
    }
    // Past its last level and with no prize waiting, the ladder closes before its time is up.
    SetActivityLevel(4);
    EXPECT_FALSE(EventDraw::UpdateActivity());
    EXPECT_TRUE(GetActivityIsEnd());
}

TEST_F(DailyDraw, AWonPrizeLevelWaitingForItsPopupKeepsNewLaddersAway) {
    Use(Config("[2]", "[1]", kOpen, kShut, kShut));
    ActivityManage::RefreshActivity(*Activity_Config::Inst().GetActivityInfo(ActivityName::Ice), 0);
    SetActivityTakePrize(true);
    SetIsInActivity(true);
    SetActivityWin(true);
    // Two days put the clock well past the 24 hours of Ice, so only the waiting prize keeps the
    // ladder from being replaced.
    game.MoveClock(2 * kSecondsPerDay);
    EventDraw::RefreshAllActivityNew();
    EXPECT_TRUE(MapVisit().isNeedOpenActivityPopup);
    // Midnight passes before the popup opened, and the button's ended countdown draws again: no new ladder may wipe
    // the prize that is still to be claimed.
    game.MoveClock(kSecondsPerDay);
    EventDraw::RefreshAllActivityNew();
    EXPECT_TRUE(GetActivityTakePrize());
    EXPECT_EQ(GetActivityIndex(), 0);
}

TEST_F(DailyDraw, ALadderEndsItsHoursAfterTheMidnightOfItsStartAndCyclesItsLevelSets) {
    Use(Config("[1]", "[1]", kOpen, kShut, kShut));
    SetClock("2024-03-05T23:59:00");
    const ActivityInfo& ice = *Activity_Config::Inst().GetActivityInfo(ActivityName::Ice);
    std::vector<int> sets;
    for (int start = 0; start < 4; ++start) {
        ActivityManage::RefreshActivity(ice, 0);
        sets.push_back(GetActivityMap(0));
    }
    // Ice has 3 level sets, and each start takes the next one, so the fourth start is back at set
    // 0.
    EXPECT_EQ(sets, (std::vector{0, 1, 2, 0}));
    // The 24 hours count from the midnight that began 5 March, not from the start at 23:59, which
    // leaves one minute.
    EXPECT_EQ(GetActivityCountdown(), 60);
}

TEST_F(DailyDraw, ClaimingTheLastStepTwiceInAMonthStampsTheCalendarOnce) {
    Use(Config("[1]", "[1]", kOpen, kShut, kShut));
    const ActivityInfo& ice = *Activity_Config::Inst().GetActivityInfo(ActivityName::Ice);
    for (int claim = 0; claim < 2; ++claim) {
        ActivityManage::RefreshActivity(ice, 0);
        // Each round starts the ladder anew and flags its prize, so the second claim is a complete
        // one and only the calendar may tell it apart.
        SetActivityTakePrize(true);
        ActivityManage::ReceivedRewardCallBack();
        EXPECT_TRUE(GetActivityIsEnd());
        EXPECT_FALSE(GetActivityTakePrize());
    }
    EXPECT_EQ(MonthlyActivityCalendarStamp(), 1);
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Ice));
}

TEST_F(DailyDraw, AStreakThatEndsBeforeItsPopupOpenedAsksForNoPopup) {
    // So near the last level that no new streak starts.
    Use(Config("[1]", "[1]", kShut, kOpen, kShut), 90);
    ActivityManage::RefreshActivityEnergy(*Activity_Config::Inst().GetActivityInfo(ActivityName::OneWin), 1, false);
    EXPECT_TRUE(GetIsFirstIntoActivityEnergy());
    // OneWin lasts 24 hours, so its time is up before any popup has been opened for it.
    game.MoveClock(2 * kSecondsPerDay);
    EventDraw::RefreshAllActivityNew();
    EXPECT_EQ(GetActivityEnergyIndex(), -1);
    // The flag that asks for the first popup has to go with the index, or the map would be asked
    // to present a streak that no longer exists.
    EXPECT_FALSE(GetIsFirstIntoActivityEnergy());
}

TEST_F(DailyDraw, TheEndStoresTheNumberGiven) {
    Use(Config("[1]", "[1]", kShut, kShut, kShut));
    // The end is kept as a number, not a bool: 2 and 3 must come back unchanged, although other
    // callers only test it for zero.
    SetActivityIsEnd(2);
    SetActivityEnergyIsEnd(3);
    EXPECT_EQ(GetActivityIsEnd(), 2);
    EXPECT_EQ(GetActivityEnergyIsEnd(), 3);
}

}  // namespace
}  // namespace quintaro
