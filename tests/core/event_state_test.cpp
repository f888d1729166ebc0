/*
 * Drives the limited-time events of M_GameData by setting the game's clock and reading back the
 * time left, flags and rewards. A test opens an event with its Refresh or Reset call, then moves
 * the clock past an edge such as midnight, New Year or a clock set back. State lives in the global
 * game data and its prefs, so a check depends on the calls before it in the same test. Signal
 * recorders are attached before the call that should fire them. The last test needs no game, since
 * the chance for an egg is a plain function of its arguments.
 */
#include <algorithm>

#include "core/core_test.h"
#include "core/events/activity_config.h"
#include "core/tuning/vals.h"
#include "core/util/wall_clock.h"
#include "support/level_builder.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using M_Functions::GetTodaysDate;

constexpr int kDay = kSecondsPerDay;

class EventState : public CoreTest {
protected:
    // Level 200 is what the tests build on: the candy test supplies LevelRes/Maps/200.txt, and the
    // gold chests are placed from 202 on.
    EventState() { setLastLevel(200); }
};

TEST_F(EventState, ATwoDayEventEndsAtItsSecondMidnight) {
    const auto& started = Record(Signals().activityStarted);
    const auto& reports = Record(Signals().designEvent);
    SetClock("2024-12-31T18:00:00");
    RefreshLuckyEggs(GetTodaysDate());
    EXPECT_EQ(started, std::vector{ActivityName::LuckyEggs});
    EXPECT_EQ(reports, Strings{"Activity:LuckyEggs:Start"});
    // From 18:00 on December 31 to the midnight that starts January 2 is 6 hours plus one day. A
    // day later 6 hours are left, and after another day the end lies 18 hours back, where the
    // count stops at 0 instead of going negative.
    for (const int left : {kDay + 6 * 3600, 6 * 3600, 0}) {
        EXPECT_EQ(GetLuckyEggsTimeLeftInSeconds(), left);
        game.MoveClock(kDay);
    }
}

TEST_F(EventState, DeliciousCandyStartsWithAColourThatDropsAndMayReturnSoonerWhenFinishedEarly) {
    game.AddAsset("LevelRes/Maps/200.txt", Level().Colours({Blue, Violet, Orange}).Text());
    // The colours are drawn at random, so one draw could pass by luck; twenty make a wrong first
    // colour likely to show.
    for (int draw = 0; draw < 20; ++draw) {
        RefreshDeliciousCandy(GetTodaysDate());
        const auto colours = GetDeliciousCandyTargetList();
        // The first target must be a colour of level 200, whose three colours are the ones
        // numbered 2, 4 and 5. The remaining targets may come in whatever order, as long as the
        // list holds all six colours once.
        EXPECT_TRUE(Contains(std::array{2, 4, 5}, colours[0]));
        EXPECT_TRUE(std::ranges::is_permutation(colours, std::array{0, 1, 2, 3, 4, 5}));
    }
    SetDeliciousCandyLevel(6);
    SetIsDeliciousCandyComplete(true);
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::DeliciousCandy));
    // Finishing early moves the active day back to yesterday, and the time left reads 0 although
    // the day of the start is not over.
    EXPECT_EQ(DeliciousCandyActiveDay(), GetTodaysDate() - 1);
    EXPECT_EQ(GetDeliciousCandyTimeLeftInSeconds(), 0);
}

TEST_F(EventState, TheLastLuckyEggsAlwaysHoldTheMissingPieces) {
    RefreshLuckyEggs(GetTodaysDate());
    // Two pieces are set by hand, so the eggs have four of the six left to give.
    SetLuckyEggsRewardsOpen(0);
    SetLuckyEggsRewardsOpen(1);
    for (int egg = 0; egg < 13; ++egg) {
        // The draw has to come right before egg 12 is opened, because the check below asks whether
        // the piece named by LastLuckyEggsId is held.
        if (egg == 12) GetLuckyEggsRandomRewards();
        OpenLuckyEgg(egg);
    }
    EXPECT_TRUE(GetLuckyEggsRewards()[LastLuckyEggsId()]);
    EXPECT_EQ(LuckyEggsRewardsCount(), 3);
    EXPECT_FALSE(IsLuckyEggsGiftReady());

    // Index 13 is the fourteenth egg. This one call takes the count from 3 to 6, so the three
    // missing pieces arrive together, and a later draw has nothing left and returns -1.
    OpenLuckyEgg(13);
    EXPECT_EQ(LuckyEggsRewardsCount(), 6);
    EXPECT_TRUE(IsLuckyEggsGiftReady());
    EXPECT_EQ(GetLuckyEggsRandomRewards(), -1);
}

TEST_F(EventState, CandyBoomMovesOnToTheTargetItShowedAndNeverRepeatsOne) {
    RefreshCandyBoom(GetTodaysDate());
    for (int target = 0; target < 30; ++target) {
        // The announced target is read before the refresh, which replaces it with a new one. The
        // refresh must make the announced target the current one and announce a different one.
        const int shown = CandyBoomLevelNext();
        refreshCandyBoomActivityData();
        EXPECT_EQ(CandyBoomLevel(), shown);
        EXPECT_NE(CandyBoomLevelNext(), shown);
    }
}

TEST_F(EventState, GoldChestsAvoidTaggedLevelsAndNeedRoomAhead) {
    ASSERT_TRUE(CheckGoldChestReady());
    RefreshJoker();
    // Counting starts after level 200, the tagged 201 is passed over, and the chests then stand
    // three levels apart.
    EXPECT_EQ(GoldChestLevels(), (std::array{202, 205, 208})) << "level 201 has a tag";
    EXPECT_FALSE(CheckGoldChestReady());
    EXPECT_EQ(GetGoldChestTimerInfo(), "11:59:59");

    // The running chests must time out first, or the refusals below could come from them rather
    // than from the level.
    game.MoveClock(kDay);
    EXPECT_EQ(GoldChestTimeLeft(), 0);
    for (const int level : {210, Vals::Inst()._totalLevelCount - 9}) {
        setLastLevel(level);
        EXPECT_FALSE(CheckGoldChestReady()) << level;
    }
}

TEST_F(EventState, TheCalendarStampsAKindOnceAMonthAndIgnoresAClockSetBack) {
    SetClock("2024-12-31T23:00:00");
    // This first call opens December; the stamps and the prize set after it belong to that month.
    EXPECT_TRUE(CheckAndClearState());
    // The event's level is set three times, yet it adds one stamp. The sale adds the other, which
    // makes the 2 expected below. The 6 is not taken over, and the level stays at 4.
    for (const int step : {4, 4, 6}) SetActivityEnergyOneWinCurLv(step);
    SetLilySaleCanBuyCount(0);
    SetMonthlyActivityPrize(0);
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 4);

    SetClock("2024-11-02T12:00:00");
    // An earlier month is no new month: nothing is cleared, so setting the clock back cannot bring
    // a taken prize back.
    EXPECT_FALSE(CheckAndClearState());
    EXPECT_EQ(MonthlyActivityCalendarStamp(), 2);
    EXPECT_TRUE(GetMonthlyActivityPrize(0));

    SetClock("2025-01-01T00:00:00");
    EXPECT_TRUE(CheckAndClearState());
    EXPECT_EQ(MonthlyActivityCalendarStamp(), 0);
    EXPECT_FALSE(IsActivityHaveFinished(ActivityName::OneWin));
    EXPECT_FALSE(GetMonthlyActivityPrize(0));
}

TEST_F(EventState, TheCalendarsPrizesNeedHalfAndAllOfItsKindsAndAnEmptyCalendarPaysNone) {
    struct Case {
        int kinds, stamps;
        bool first, second;
    };
    // Half of 7 is rounded down, so 3 stamps reach the first prize and 2 do not; the second needs
    // all 7. With 0 kinds a bare comparison would hold, as 0 stamps are not fewer than 0, so an
    // empty calendar needs its own refusal.
    for (const Case& c : {Case{7, 2, false, false}, Case{7, 3, true, false}, Case{7, 7, true, true},
                          Case{0, 0, false, false}, Case{0, 3, false, false}}) {
        SetMonthlyActivityCalendarStamp(c.stamps);
        EXPECT_EQ(ReachesMonthlyActivityPrize(1, c.kinds), c.first) << c.stamps << " of " << c.kinds;
        EXPECT_EQ(ReachesMonthlyActivityPrize(2, c.kinds), c.second) << c.stamps << " of " << c.kinds;
        // No prize has been taken yet, and whoever reaches the second has reached the first, so a
        // prize is due exactly when the first is reached.
        EXPECT_EQ(IsMonthlyActivityPrizeDue(c.kinds), c.first);
    }
    SetMonthlyActivityCalendarStamp(7);
    SetMonthlyActivityPrize(1);
    EXPECT_TRUE(IsMonthlyActivityPrizeDue(7)) << "the second is still to be taken";
    SetMonthlyActivityPrize(2);
    EXPECT_FALSE(IsMonthlyActivityPrizeDue(7));
}

TEST_F(EventState, ADecemberWindowEndsAtNewYear) {
    const auto& reports = Record(Signals().designEvent);
    EXPECT_EQ(GetWateringTimeLeftInSeconds(), 0);
    SetClock("2024-12-30T00:00:00");
    ResetWateringActivity();
    // The stored end is the month plus one without a carry, 202412 + 1 = 202413. The getter turns
    // that thirteenth month into January, 202501. Code that reads the pref directly has to expect
    // the raw form.
    EXPECT_EQ(Prefs().GetInt("WateringMonthEndTime"), 202413);
    EXPECT_EQ(WateringMonthEndTime(), 202501);
    for (const int left : {2 * kDay, kDay, 0}) {
        EXPECT_EQ(GetWateringTimeLeftInSeconds(), left);
        game.MoveClock(kDay);
    }
    // One minute before December the window has not begun, so a clock set back gives 0 and not a
    // month of extra time.
    SetClock("2024-11-30T23:59:00");
    EXPECT_EQ(GetWateringTimeLeftInSeconds(), 0);
    EXPECT_EQ(GetFertilizerTimeLeftInSeconds(), 0);
    EXPECT_EQ(reports, Strings{"Activity:Watering:Start"});
}

TEST_F(EventState, DoubleSweetStaysAfterItsEndWhileARewardWaits) {
    ResetDoubleSweetActivity();
    EXPECT_EQ(GetDoubleSweetLeftTimeInSeconds(), 2 * kDay);
    game.MoveClock(2 * kDay + 1);
    // The two days are over by one second here. A count of 39 earns no reward and leaves the event
    // closed, while 45 earns one and holds it open until the prize is taken.
    SetDoubleSweetLaunchSkillTime(39);
    EXPECT_FALSE(IsInDoubleSweetActivityTime());
    SetDoubleSweetLaunchSkillTime(45);
    EXPECT_TRUE(IsInDoubleSweetActivityTime());
    EXPECT_TRUE(CanReceiveDoubleSweetReward());
    SetDoubleSweetHaveGetPrize(true);
    EXPECT_FALSE(IsInDoubleSweetActivityTime());
}

TEST_F(EventState, SettingTheClockBackClosesTheSoloEvent) {
    SetActivityIndex(0);
    setActivityChallengeStartTime(M_Functions::GetTimeStampToInt64());
    SetIsInActivity(true);
    CheatingInTesting();
    EXPECT_TRUE(GetIsInActivity());

    // The clock now stands before the stored start, which the same check takes as the end of the
    // event.
    SetClock("2024-03-05T09:30:00");
    CheatingInTesting();
    EXPECT_FALSE(GetIsInActivity());
    EXPECT_TRUE(GetActivityIsEnd());
    EXPECT_EQ(GetActivityCountdown(), Activity_Config::Inst().CurrentSoloActivity()->duration * 3600 - 1800);
}

TEST_F(EventState, RewardsAreDrawnOfDifferentTypesAndWithoutLivesThatWouldBeLost) {
    using enum ActivityRewardType;
    ActivityInfo event;
    event.rewardGroups = {
        {2, 0, {{Gold, 100}, {Gold, 200}, {Rocket, 1}}}, {1, 0, {{Heart, 3}}}, {1, 0, {{Heart, 1}, {Gold, 5}}}};
    for (int draw = 0; draw < 20; ++draw) {
        const auto pair = Activity_Config::GetRewards(event, 0);
        // The first group gives two rewards of different types. Two of its three entries are Gold,
        // so a pair is one Gold and the Rocket.
        EXPECT_NE(pair.at(0).type, pair.at(1).type);
        EXPECT_EQ(Activity_Config::GetRewards(event, 2).at(0).type, Gold);
    }
    // There are three groups, 0 to 2; an index past them gives an empty list rather than an error.
    EXPECT_TRUE(Activity_Config::GetRewards(event, 3).empty());

    event.isReplaceHeart = true;
    setHeart(4);
    // With 4 lives there is room, so hearts are given as they are. At 5 lives the same entry
    // becomes a Lollipop with its count of 3 kept.
    EXPECT_EQ(Activity_Config::GetRewards(event, 1).front(), (ActivityReward{Heart, 3}));
    setHeart(5);
    EXPECT_EQ(Activity_Config::GetRewards(event, 1).front(), (ActivityReward{Lollipop, 3}));
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

// The chance in percent is 100 times the pieces left over the eggs left, out of 6 pieces and 16
// eggs, and the roll must lie below it. With 6 broken and 4 found it is 2 of 10, or 20: a roll of
// 19 wins and 20 does not. Fixed rules come before the chance: after 12 eggs with 5 pieces found,
// even roll 0 fails, although one in four would be 25.
TEST(LuckyEggs, AnEggHoldsAPieceByTheEggsAndPiecesLeft) {
    struct Case {
        int broken, found, roll;
        bool piece;
    };
    const Case cases[] = {
        {2, 0, 99, true},    // the third egg gives the first piece
        {2, 1, 99, false},   // ... only when none was found before
        {10, 0, 99, true},   // six eggs left for six pieces
        {15, 5, 99, true},   // the last egg for the last piece
        {12, 5, 0, false},   // the last piece waits for the thirteenth egg
        {13, 5, 33, true},   // then one in three: 100 / 3 = 33.3
        {13, 5, 34, false},  //
        {0, 0, 37, true},    // six of sixteen: 37.5
        {0, 0, 38, false},   //
        {6, 4, 19, true},    // two of ten
        {6, 4, 20, false},   //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M_GameData::LuckyEggHoldsPiece(c.broken, c.found, c.roll), c.piece)
            << c.broken << " broken, " << c.found << " found, roll " << c.roll;
    }
}

}  // namespace
}  // namespace quintaro
