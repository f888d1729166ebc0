/*
 * Tests how lives are lost, returned over time, staked on a level and made unlimited for a while.
 * Elapsed time is applied when UpdateHeart or one of the queries runs, so the tests move the clock
 * first and refresh afterwards. The count, the timer and the time stamp belong together, and Hold
 * sets all three to give a known start.
 */
#include "core/core_test.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class Lives : public CoreTest {
protected:
    /// The player holds so many, and the wait for the next one starts now.
    void Hold(int lives) {
        setHeart(lives);
        setTimer(1800);
        SetTimeStamp(LivesClock());
    }

    // A loss takes two steps: the stake is marked, and the next refresh takes the life.
    void LoseALevel() {
        setHeartUse(true);
        UpdateHeart();
    }
};

TEST_F(Lives, ReturnOneEveryHalfHourUpToTheLimit) {
    struct Case {
        int held, seconds, lives, timer;
    };
    // Whole half hours become lives and the rest shortens the timer: 3700 s is two lives and 100
    // s, so 2 becomes 4 with 1700 left. At the limit of 5 the timer stays at 1800. With the clock
    // 4000 s back no life is given, and the timer shows 4000 - 2 * 1800 = 400.
    for (const Case c : {Case{2, 0, 2, 1800},
                         {2, 300, 2, 1500},
                         {2, 1801, 3, 1799},
                         {2, 3600, 4, 1800},
                         {2, 3700, 4, 1700},
                         {3, 3700, 5, 1800},
                         {0, 900000, 5, 1800},
                         {2, -4000, 2, 400}}) {
        SCOPED_TRACE(testing::Message() << c.held << " lives, " << c.seconds << " s later");
        Hold(c.held);
        game.MoveClock(c.seconds);
        // The second refresh must find nothing more to hand out.
        for (int refresh = 0; refresh < 2; ++refresh) {
            UpdateHeart();
            EXPECT_EQ(getHeart(), c.lives);
            EXPECT_EQ(getTimer(), c.timer);
        }
    }
}

TEST_F(Lives, ALifeDueToTheSecondArrivesWithTheNextRefresh) {
    Hold(2);
    game.MoveClock(1800);
    UpdateHeart();
    EXPECT_EQ(getHeart(), 2);
    game.MoveClock(1);
    UpdateHeart();
    EXPECT_EQ(getHeart(), 3);
}

TEST_F(Lives, ANewPlayersFirstLossCostsALifeAndSchedulesTheNotice) {
    const auto& notices = Record(Signals().livesFullNoticeDue);
    LoseALevel();
    game.MoveClock(1);
    UpdateHeart();
    EXPECT_EQ(getHeart(), 4);
    // The notice is due three minutes after the half hour that brings the life back.
    EXPECT_EQ(notices, std::vector{1800 + 180});
    EXPECT_TRUE(GetActivityIsUseHeart());
}

TEST_F(Lives, KeepReturningAcrossTheWrapOfTheirClock) {
    // The lives clock starts again from 0 at 10,000,000. It is put 100 s before that, so 3700 s
    // later it reads 3600, less than the stored stamp. The two lives for that time must still
    // arrive.
    game.MoveClock(10'000'000 - LivesClock() - 100);
    Hold(1);
    game.MoveClock(3700);
    ASSERT_EQ(LivesClock(), 3600);
    UpdateHeart();
    EXPECT_EQ(getHeart(), 3);
}

TEST_F(Lives, LeftOverFromVipAreSpentLikeAnyOthers) {
    SetVIPState(2);
    EXPECT_EQ(getHeart(), 7);
    Hold(7);
    SetVIPState(0);
    // With 7 lives and the normal limit of 5 back in force, this adds nothing and also does not
    // cut the count down to 5.
    AddHeart();
    for (const int left : {6, 5, 4}) {
        LoseALevel();
        EXPECT_EQ(getHeart(), left);
    }
}

TEST_F(Lives, TheLastOneCannotBeStakedTwiceAndIsReportedOnce) {
    const auto& events = Record(Signals().countEvent);
    Hold(1);
    UpdateHeart();
    EXPECT_TRUE(VerifyHeartSatisfy());
    setHeartUse(true);
    // The last life is already staked, so a second level may not start on it, even though the
    // count has not gone down yet.
    EXPECT_FALSE(VerifyHeartSatisfy());
    UpdateHeart();
    LoseALevel();
    EXPECT_EQ(getHeart(), 0);
    EXPECT_EQ(events, Strings{"battle:OutOfHeart"});
    game.MoveClock(1801);
    EXPECT_TRUE(VerifyHeartSatisfy());
}

TEST_F(Lives, AStakeSurvivesAKillAndIsSettledAtQuit) {
    setHeartUse(true);
    game.Step();
    // The kill skips the settling, so the stake must be found again from what was stored. The
    // orderly quit inside Restart then takes the life, 5 to 4.
    game.Kill();
    EXPECT_TRUE(getHeartUse());
    game.StartServices();
    game.Restart();
    EXPECT_FALSE(getHeartUse());
    EXPECT_EQ(getHeart(), 4);
}

TEST_F(Lives, UnlimitedGrantsAddUpAndEndWithARefill) {
    SetClock("2024-12-31T23:30:00");
    Hold(0);
    SetUnlimitedLivesTimeStamp(3600, ResourceItemType::IAP);
    game.MoveClock(600);
    SetUnlimitedLivesTimeStamp(3600, ResourceItemType::IAP);
    // Two hours were granted and ten minutes have passed, which leaves 6600 s. The span also runs
    // across New Year.
    EXPECT_EQ(GetLifeUnlimitedTime(), "01:50:00");
    EXPECT_TRUE(VerifyHeartSatisfy());

    game.MoveClock(6599);
    EXPECT_TRUE(IsLifeUnlimited());
    game.MoveClock(1);
    EXPECT_FALSE(IsLifeUnlimited());
    EXPECT_EQ(getHeart(), 5);
    EXPECT_FALSE(Prefs().Has("Dader3_UnlimitedLivesTimeStamp"));

    // The refill belongs to the end of the grant and happens once; asking again later must not
    // raise the count back to 5.
    setHeart(1);
    EXPECT_EQ(GetLifeUnlimitedTimeLeft(), 0);
    EXPECT_EQ(getHeart(), 1);
}

}  // namespace
}  // namespace quintaro
