/*
 * Checks when sales, packs, reward videos, the daily bonus and the rating prompt are offered.
 * Nearly all of these depend on the last level reached and on stamps taken from the clock, so a
 * test sets the level, moves the time to just before or after a limit, and asks again. Some
 * queries also start a timer or count a day, which makes their order and number part of the test.
 * Several cases set the clock back or far ahead, where an offer must neither hang nor pay twice.
 */
#include "core/core_test.h"
#include "core/tuning/vals.h"
#include "core/util/wall_clock.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using Offers = CoreTest;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

TEST_F(Offers, TheNovicePackRunsTwoDaysFromLevel25ForNewPlayersOnly) {
    EXPECT_FALSE(CanShowNoviceActivity());
    game.MoveClock(9 * kDay);
    setLastLevel(25);
    // The nine days spent below level 25 do not use up the offer; its two days run from here, up
    // to but not including the last second.
    EXPECT_TRUE(CanShowNoviceActivity());
    OnLevelFailedAction();
    EXPECT_FALSE(State().isAlreadyShowNovice);
    game.MoveClock(2 * kDay - 1);
    EXPECT_TRUE(CanShowNoviceActivity());
    game.MoveClock(1);
    EXPECT_FALSE(CanShowNoviceActivity());

    // With the prefs gone, the player is first seen at level 30, already past 25, and does not
    // count as new.
    Prefs().DeleteAll();
    setLastLevel(30);
    EXPECT_FALSE(CanShowNoviceActivity());
}

TEST_F(Offers, TheWeeklyPackAndThePiggyBankRestartOnMondayAndNotAtNewYear) {
    setLastLevel(51);
    // A Monday. Its week runs to Sunday, January 5, so New Year falls inside it, and a week number
    // taken together with the calendar year would change too soon.
    SetClock("2024-12-30T10:00:00");
    EXPECT_TRUE(CanShowWeeklyActivity());
    SetIsAlreadyBuyWeekly(true);
    CheckGoldenPigNewWeek();
    AddGoldenPigCoinNum(300);

    for (const char* moment : {"2025-01-01T00:00:01", "2025-01-05T23:59:59"}) {
        SetClock(moment);
        CheckGoldenPigNewWeek();
        EXPECT_FALSE(CanShowWeeklyActivity()) << moment;
        EXPECT_EQ(GetGoldenPigCoinNum(), 300) << moment;
    }

    SetClock("2025-01-06T00:00:00");
    CheckGoldenPigNewWeek();
    EXPECT_TRUE(CanShowWeeklyActivity());
    // At Monday's first second the full two days are left, and the purchase of the week before no
    // longer hides the pack.
    EXPECT_EQ(GetWeeklyLeftTimeInSeconds(), 2 * kDay);
    EXPECT_EQ(GetGoldenPigCoinNum(), 0);
    // The stamp is the year followed by the week in three digits. January 6 opens week 2 of 2025.
    EXPECT_EQ(Prefs().GetString("WeeklyActivityWeekdays"), "2025002");
}

TEST_F(Offers, TheSummerSaleLastsOneWeekFromLevel61) {
    setLastLevel(60);
    EXPECT_FALSE(CanShowSkinSale_Summer());
    // Thirty days below the level do not count against the week, which begins once level 61 is
    // reached.
    game.MoveClock(30 * kDay);
    setLastLevel(61);
    EXPECT_TRUE(CanShowSkinSale_Summer());
    game.MoveClock(7 * kDay);
    EXPECT_FALSE(CanShowSkinSale_Summer());
}

TEST_F(Offers, TheCoinPackWaitsAnHourInThisChapterAndReturnsAfterTwenty) {
    setLastLevel(27);
    EXPECT_TRUE(GetIsGoldPackReady());
    EXPECT_EQ(GetGoldPackLevel(), 30);
    GoldPackOut(false);
    setLastLevel(42);
    EXPECT_EQ(GetGoldPackLevel(), 47);
    EXPECT_EQ(GetGoldPackLeftTime(), kHour);

    game.MoveClock(kHour);
    EXPECT_FALSE(GetIsGoldPackReady());
    GoldPackOut(true);
    // Together with the hour before, this is one second more than twenty hours after the pack's
    // hour began.
    game.MoveClock(19 * kHour + 1);
    EXPECT_TRUE(GetIsGoldPackReady());
    EXPECT_EQ(GetTodaysGoldPackTimes(), 2);
}

TEST_F(Offers, AVideosCooldownEndsAfterHalfAnHourOrWhenTheClockIsSetBack) {
    constexpr AdsCDType kKind = AdsCDType::Ads_AddGold;
    EXPECT_EQ(GetRewardAdsCDTime(kKind), 0);
    resetRewardAdsCDTime(kKind);
    game.MoveClock(1);
    EXPECT_EQ(GetRewardAdsCDTime(kKind), 1799);
    EXPECT_EQ(GetRewardAdsCDTime(AdsCDType::Ads_AddHeart), 0);
    // One second before the video was watched, a plain difference would give more than the full
    // half hour. The wait ends instead, so a wrong clock cannot lock the video.
    game.MoveClock(-2);
    EXPECT_EQ(GetRewardAdsCDTime(kKind), 0);
}

TEST_F(Offers, CoinVideosPauseBetweenEachOtherAndStopUntilMidnightAfterFive) {
    setLastLevel(Vals::Inst()._goldAdsStartLevel);
    SetClock("2024-03-05T23:00:00");
    EXPECT_TRUE(IsGoldAdsReady());
    SetIsGoldAdsReady(false);
    EXPECT_EQ(GoldAdsTimeCountDownInSeconds(), Vals::Inst()._goldAdsDelayTimeInMin * 60);
    // After the fifth video the pause in minutes no longer matters. It is 23:00, so the wait is
    // the hour to midnight, and the count starts again at 0 then.
    SetGoldAdsCount(5);
    EXPECT_EQ(GoldAdsTimeCountDownInSeconds(), kHour);
    game.MoveClock(kHour);
    EXPECT_TRUE(IsGoldAdsReady());
    EXPECT_EQ(GetGoldAdsCount(), 0);
}

TEST_F(Offers, TheDailyBonusIsDueOncePerDayWhateverTheClockDoes) {
    setLastLevel(Vals::Inst()._dailyBonusStartLevel);
    EXPECT_FALSE(CheckFreeTurnReward()) << "not before a level was opened";
    State().CanDailyBonusShow = true;
    SetClock("2024-12-31T23:59:58");
    EXPECT_TRUE(CheckFreeTurnReward());
    SetDailyBonusID(1);
    EXPECT_FALSE(CheckFreeTurnReward());
    // A day earlier is a different date, but not a new one, so no second bonus is due.
    game.MoveClock(-kDay);
    EXPECT_FALSE(CheckFreeTurnReward());
    // From 23:59:58 on the day before, one day and two seconds lead to exactly midnight, the first
    // moment of the new day.
    game.MoveClock(kDay + 2);
    EXPECT_TRUE(CheckFreeTurnReward());
}

TEST_F(Offers, ARunWithTheClockFarAheadLeavesTimersThatRecoverAndPaysNothingTwice) {
    setLastLevel(300);
    SetClock("3000-01-01T12:00:00");
    State().CanDailyBonusShow = true;
    ASSERT_TRUE(CheckFreeTurnReward());
    SetDailyBonusID(1);
    EXPECT_EQ(GetGoldPackLeftTime(), kHour);
    RefreshDeliciousCandy(M_Functions::GetTodaysDate());
    const int candy = GetDeliciousCandyTimeLeftInSeconds();
    ASSERT_GT(candy, 0);

    // The next run has the clock right.
    game.Restart();
    SetClock("2024-03-05T12:00:00");
    // Set again, because the flag has to be on for the refusal below to come from the bonus
    // already taken.
    State().CanDailyBonusShow = true;
    EXPECT_FALSE(CheckFreeTurnReward()) << "the bonus taken in the year 3000 counts as taken today";
    EXPECT_EQ(GetGoldPackLeftTime(), kHour);
    // The time of day is noon in both years, so an event begun again on the right date has as much
    // time left as it had in the year 3000. Keeping the old end would leave centuries.
    EXPECT_EQ(GetDeliciousCandyTimeLeftInSeconds(), candy);
    game.MoveClock(kHour);
    EXPECT_EQ(GetGoldPackLeftTime(), 0);
    game.MoveClock(kDay);
    EXPECT_TRUE(CheckFreeTurnReward());
    game.MoveClock(candy);
    EXPECT_EQ(GetDeliciousCandyTimeLeftInSeconds(), 0);
}

TEST_F(Offers, AStreakOfDaysEndsAtAGapOrAClockSetBack) {
    // The first number is the days moved, the second the streak then read. Asking twice on one day
    // keeps it at 1, the next day makes 2, a gap of two days gives 0, and one day back gives 0 as
    // well.
    for (const auto& [days, streak] : {std::pair(0, 0), {1, 1}, {0, 1}, {1, 2}, {2, 0}, {1, 1}, {-1, 0}}) {
        game.MoveClock(days * kDay);
        EXPECT_EQ(ContinuousPlayingDays(), streak);
    }
}

/// Whether the rating prompt asks after two wins in a row at its first level.
bool AsksAfterTwoWins() {
    SetWinLevel(20);
    SetWinLevel(20);
    UpdateHeart();
    return GetIsReadyToShowFabulous();
}

TEST_F(Offers, TheRatingPromptWaitsADayLongerEachTimeAlsoAcrossTheClocksWrap) {
    setLastLevel(20);
    // Ten seconds before the lives clock wraps, so the first day that passes crosses the wrap.
    game.MoveClock(10'000'000 - LivesClock() - 10);
    EXPECT_TRUE(AsksAfterTwoWins());
    EXPECT_FALSE(AsksAfterTwoWins());
    // After the first prompt one day is enough. After the second, one day is too short and the
    // next one brings it.
    for (const bool asks : {true, false, true}) {
        game.MoveClock(kDay);
        EXPECT_EQ(AsksAfterTwoWins(), asks);
    }
}

TEST_F(Offers, TheRatingPromptAsksAgainOfAPlayerBackAfterMonths) {
    setLastLevel(20);
    EXPECT_TRUE(AsksAfterTwoWins());
    // Further than half the lives clock's turn, which alone would read the span as one back in time.
    for (const int days : {60, 100, 200}) {
        game.MoveClock(days * kDay);
        EXPECT_EQ(ContinuousPlayingDays(), 0);
        // The streak asks for as many days as the prompt was shown.
        for (int day = 0; day < keys::LastFabulousShowTimes.Get(); ++day) {
            game.MoveClock(kDay);
            // Called for its effect: the streak grows when it is asked for on a new day, so one
            // call over several days would find a gap and give 0.
            ContinuousPlayingDays();
        }
        EXPECT_TRUE(AsksAfterTwoWins()) << "back after " << days << " days";
    }
}

}  // namespace
}  // namespace quintaro
