/*
 * Covers the Double Sweet event: how the bar fills, how the month's window limits a run, how a
 * level's result moves the stage, and how the popup shows tiers and pays the prize. A run lies
 * inside the window and starts when its remaining time is first asked for, so even reading that
 * value changes the save. The popup tests set the launches and the end of the run, arrive on the
 * map and follow the popup, with several of them cutting the game off to see what the save keeps.
 */
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/util/formatting.h"
#include "engine/motion/skeleton.h"
#include "events/event_popup_test.h"
#include "events/kinds/double_sweet/double_sweet_popup.h"
#include "events/kinds/event_kind.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

TEST(DoubleSweetBar, TheThreeTiersStandAtAFifthAtAlmostHalfAndAtTheEnd) {
    // The fill is the share of the next tier's launches times that tier's place on the bar, with
    // tiers at 40, 60 and 100 launches placed at 0.2, 0.55 and 1. So 41 gives 41/60 of 0.55, which
    // is 0.3758, and the bar jumps as soon as a tier is passed. Above 100 it stays full.
    const struct {
        int launches;
        float fill;
    } cases[] = {{0, 0}, {20, 0.1f}, {40, 0.2f}, {41, 0.3758f}, {60, 0.55f}, {61, 0.61f}, {100, 1}, {140, 1}};
    for (const auto& c : cases) EXPECT_NEAR(ActivityDoubleSweet::BarFill(c.launches), c.fill, 1e-4) << c.launches;
}

TEST(DoubleSweetWindow, ADecemberWindowRunsIntoTheNewYearAndItsClosingEndsTheRunAndThePrize) {
    Game game;
    // MoveClock takes a distance, so the current time is subtracted to land on the wanted date.
    game.MoveClock(*ParseClock("2024-12-30T22:00:00") - Time::LocalSeconds());
    game.StartServices();
    setLastLevel(150);
    ResetDoubleSweetActivity();
    // From 22:00 on 30 December there are 2 hours left of that day and 24 of the next.
    EXPECT_EQ(GetDoubleSweetLeftTimeOfMonthSeconds(), 26 * kSecondsPerHour) << "until 1 January";
    // This call is what starts the run, with two days that would reach beyond the end of the
    // window.
    EXPECT_EQ(GetDoubleSweetLeftTimeInSeconds(), 2 * kSecondsPerDay) << "the run begins at the first question";
    EXPECT_TRUE(IsDoubleSweetPopupReadyShow());
    // Enough for the highest tier, so the refusals below cannot come from too few launches.
    SetDoubleSweetLaunchSkillTime(100);

    game.MoveClock(25 * kSecondsPerHour);
    EXPECT_TRUE(IsInDoubleSweetActivityTime());
    EXPECT_FALSE(CanReceiveDoubleSweetReward()) << "the run still counts";
    // It is now 01:00 on 1 January. The run would have 21 hours left, but the closed window ends
    // it and takes the unclaimed prize with it.
    game.MoveClock(2 * kSecondsPerHour);
    EXPECT_EQ(GetDoubleSweetLeftTimeOfMonthSeconds(), 0);
    EXPECT_EQ(GetDoubleSweetLeftTimeInSeconds(), 0);
    EXPECT_FALSE(IsInDoubleSweetActivityTime());
    EXPECT_FALSE(CanReceiveDoubleSweetReward());
}

TEST(DoubleSweetStage, WinsOfTheNewestLevelRaiseItAndLosingThatLevelEmptiesIt) {
    const struct {
        bool won;
        bool newest;
        int before;
        int after;
    } cases[] = {{true, true, 1, 2}, {true, true, 3, 3}, {false, true, 2, 0}, {false, false, 2, 2}};
    // A win on the newest level raises the stage by one up to 3, and a loss there empties it. The
    // last row loses an older level and keeps its 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "won " << c.won << ", newest " << c.newest << ", stage " << c.before);
        LastMove play([&c] {
            StartDoubleSweet(c.before);
            // Moves the furthest level on, so the level being played is no longer the newest.
            if (!c.newest) setLastLevel(LastMove::kLevel + 20);
        });
        ASSERT_GT(GetDoubleSweetLeftTimeInSeconds(), 0);
        c.won ? play.Win() : play.Lose();
        play.Wait(3);
        EXPECT_EQ(DoubleSweetStage(), c.after);
    }
}

/// The map of a player in the month's Double Sweet window, with the day's draw done and nothing else due.
class DoubleSweet : public EventPopupTest {
protected:
    void SetUp() override {
        game.StartServices();
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
        ResetDoubleSweetActivity();
        keys::LastLevel.Set(kFurthest);
    }

    static Ref<ActivityDoubleSweet> Popup() { return PopupOf<ActivityDoubleSweet>(); }
    // Names the clip the figure is playing at this moment, which tells a change between tiers from
    // the resting state. The popup must be open.
    static std::string FigureClip() {
        return std::string(Popup()->object()->FindDeep("Bowl")->Get<Skeleton>()->ClipName());
    }
    static std::string GiftClip() {
        return std::string(Popup()->object()->FindDeep("Gift")->Get<Skeleton>()->ClipName());
    }
    static bool TierMarked(int tier) {
        return Popup()->object()->FindDeep("Tier" + std::to_string(tier))->Child("Done")->activeSelf();
    }
    /// The run is over with that many launches.
    static void EndTheRun(int launches) {
        SetDoubleSweetLaunchSkillTime(launches);
        // The end lies a minute in the past while the month's window stays open, which is the
        // state in which a prize can be claimed.
        SetDoubleSweetEndTimeStamp(M_Functions::GetTimeStampToInt64() - 60);
        // With the flag off, only a waiting prize can make the arrival open the popup.
        SetIsDoubleSweetPopupReadyShow(false);
    }
    bool Opens() {
        return game.WaitUntil([] { return static_cast<bool>(Popup()); }, 5);
    }
};

TEST_F(DoubleSweet, ARunBeginsOnArrivalAndATierReachedPlaysItsChangeOnce) {
    Arrive(kFurthest);
    ASSERT_TRUE(Opens()) << "the run's start opens the popup";
    EXPECT_EQ(GetDoubleSweetLeftTimeInSeconds(), 2 * kSecondsPerDay);
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    ASSERT_FALSE(Popup());

    // Sixty launches reach the second tier. Storing them also raises the popup's ready flag, as
    // the next check shows.
    SetDoubleSweetLaunchSkillTime(60);
    ASSERT_TRUE(IsDoubleSweetPopupReadyShow());
    game.PressWhenReady("DoubleSweet");
    ASSERT_TRUE(Opens());
    // Shortly after opening, the change between tiers is still playing; 1.5 seconds later the
    // figure rests in the clip of tier 2.
    game.Wait(0.3);
    EXPECT_EQ(FigureClip(), "1-2");
    game.Wait(1.5);
    EXPECT_EQ(FigureClip(), "2_DJ");
    EXPECT_TRUE(TierMarked(1));
    EXPECT_TRUE(TierMarked(2));
    EXPECT_FALSE(TierMarked(3));
    EXPECT_EQ(Popup()->object()->FindDeep("Timer")->Child("Label")->Get<Text>()->text(),
              M_Functions::GetTimerInHMS(GetDoubleSweetLeftTimeInSeconds()));
    game.PressWhenReady("Button_Close");
    game.Wait(2);

    game.PressWhenReady("DoubleSweet");
    ASSERT_TRUE(Opens());
    game.Wait(0.3);
    EXPECT_EQ(FigureClip(), "2_DJ") << "the change is played once";
}

TEST_F(DoubleSweet, APrizeWaitingIsClaimedOnceThroughThePackAndCloseIsIgnoredMeanwhile) {
    // 75 lies between the tiers at 60 and 100, so the prize is that of the second tier.
    EndTheRun(75);
    Arrive(kFurthest);
    ASSERT_TRUE(Opens()) << "the arrival offers a prize that waits";
    game.Wait(1.5);
    EXPECT_EQ(GiftClip(), "XH2");
    const int coins = GetPlayerGold();

    game.PressWhenReady("Claim");
    EXPECT_EQ(GiftClip(), "TC2");
    Popup()->ClosePopupBase();
    game.Wait(1);
    ASSERT_TRUE(Popup()) << "a claim under way keeps the popup";
    game.PressWhenReady("Open");
    // The offer with the video button may or may not follow the pack. It is closed if it appears,
    // so the popup can finish in both cases.
    if (game.WaitUntil([this] { return game.FindButton("Video").has_value(); }, 3)) {
        game.Wait(0.5);
        game.Press("Button_Close");
    }
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 5));
    game.Wait(3);
    const int paid = GetPlayerGold() - coins;
    // Rewards are indexed from 0, so 1 is the second tier. Comparing the exact amount also shows
    // that the prize was paid once.
    EXPECT_EQ(paid, Activity_Config::Inst().GetRewards(ActivityName::DoubleSweet, 1).front().number);
    EXPECT_TRUE(DoubleSweetHaveGetPrize());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::DoubleSweet));
    EXPECT_FALSE(IsInDoubleSweetActivityTime());
    EXPECT_FALSE(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::DoubleSweet)));

    game.MoveClock(kSecondsPerDay);
    game.Restart();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(3);
    EXPECT_FALSE(Popup()) << "nothing is offered again";
}

TEST_F(DoubleSweet, AGameKilledInTheFrameOfTheGrantKeepsThePrizeAndDoesNotOfferItAgain) {
    EndTheRun(100);
    Arrive(kFurthest);
    ASSERT_TRUE(Opens());
    game.PressWhenReady("Claim");
    // The coins are counted after the claim but before the pack is opened, since opening it is
    // what pays.
    const int coins = GetPlayerGold();
    game.PressWhenReady("Open");
    game.Step();
    game.Kill();
    EXPECT_TRUE(DoubleSweetHaveGetPrize());
    const int paid = GetPlayerGold() - coins;

    game.MoveClock(kSecondsPerDay);
    Arrive(kFurthest);
    game.Wait(3);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(GetPlayerGold() - coins, paid);
}

TEST_F(DoubleSweet, AtEveryFrameOfAClaimThePrizeIsEitherWholeOrStillWaiting) {
    EndTheRun(60);
    Arrive(kFurthest);
    ASSERT_TRUE(Opens());
    const int coins = GetPlayerGold();
    // What is in memory at the end of a frame is what a kill would leave, so every frame can be checked in one run.
    int paidFrames = 0;
    // The coins, the claimed flag and the waiting prize must all change within one frame. A frame
    // with only some of them changed would lose the prize or pay it twice after a kill.
    game.WatchFrames([&] {
        const bool paid = GetPlayerGold() > coins;
        EXPECT_EQ(DoubleSweetHaveGetPrize(), paid);
        EXPECT_EQ(CanReceiveDoubleSweetReward(), !paid);
        paidFrames += paid ? 1 : 0;
    });
    game.PressWhenReady("Claim");
    game.PressWhenReady("Open");
    if (game.WaitUntil([this] { return game.FindButton("Video").has_value(); }, 3)) {
        game.Wait(0.5);
        game.Press("Button_Close");
    }
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 5));
    // The watcher holds references to local variables, so it is removed before they go out of
    // scope.
    game.WatchFrames({});
    // Without this the test would also pass if the prize were never paid.
    EXPECT_GT(paidFrames, 0);
}

TEST_F(DoubleSweet, TooFewLaunchesCloseThePopupWhenTheRunEndsAndTheChainGoesOn) {
    // The run has three seconds left, so it ends while the popup is open.
    SetDoubleSweetEndTimeStamp(M_Functions::GetTimeStampToInt64() + 3);
    // One launch short of the first tier at 40, so there is nothing to claim when the time is up.
    SetDoubleSweetLaunchSkillTime(39);
    SetIsDoubleSweetPopupReadyShow(true);
    // What the end of the chain does shows that it was reached.
    M_Functions::State().m_bShowJokerActivity = true;
    Arrive(kFurthest);
    ASSERT_TRUE(Opens());
    EXPECT_TRUE(M_Functions::State().m_bShowJokerActivity) << "the chain waits for the popup";
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 6));
    EXPECT_FALSE(IsInDoubleSweetActivityTime());
    game.Wait(1);
    // The flag falls only once the popup has gone, which shows that the arrival waited for it and
    // then carried on.
    EXPECT_FALSE(M_Functions::State().m_bShowJokerActivity);
}

/// The Double Sweet window open and its run going, on a map where nothing else is due.
class DoubleSweetEnded : public DoubleSweet, public testing::WithParamInterface<RunEnd> {};

TEST_P(DoubleSweetEnded, ARunBegunOrATierReachedBeforeTheGameEndedOpensThePopupOnTheNextArrival) {
    const struct {
        const char* name;
        std::function<void()> step;
        /// The figure's clip as the popup opens; none for a run without launches.
        const char* clip;
    } cases[] = {
        // The map's button asks first, and the popup would have followed in the same arrival.
        {"a run begun", [] { GetDoubleSweetLeftTimeInSeconds(); }, nullptr},
        // The launch of the level that reaches the second tier.
        {"a tier reached",
         [] {
             // One launch short of the second tier, so the single launch below makes it 60.
             SetDoubleSweetLaunchSkillTime(59);
             // Storing the launches may raise the flag by itself. Clearing it here leaves the
             // launch as the only thing that can ask for the popup.
             SetIsDoubleSweetPopupReadyShow(false);
             int targets = 0;
             FindEventKind(ActivityName::DoubleSweet)->skillLaunched(getLastLevel(), targets);
         },
         "1-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so each has to begin with an event that has not started.
        ResetDoubleSweetActivity();
        c.step();
        game.Step();
        game.End(GetParam());
        HaveSeenTheDaysVipOffer();
        Arrive(kFurthest);
        ASSERT_TRUE(Opens());
        game.Wait(0.3);
        // A run without launches has no change of tier to show, so its clip is not checked.
        if (c.clip) {
            EXPECT_EQ(FigureClip(), c.clip);
        }
        game.PressWhenReady("Button_Close");
        game.Wait(2);
        EXPECT_FALSE(IsDoubleSweetPopupReadyShow());
        // Shown once.
        game.Restart();
        HaveSeenTheDaysVipOffer();
        Arrive(kFurthest);
        game.Wait(3);
        EXPECT_FALSE(Popup());
        // Leaves the map before the next case resets the event.
        game.Restart();
    }
}

INSTANTIATE_TEST_SUITE_P(, DoubleSweetEnded, testing::Values(RunEnd::Kill, RunEnd::Quit),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace quintaro
