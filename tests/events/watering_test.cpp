/*
 * Checks the watering event from both ends: marked pieces of a won level turning into drops, and
 * the map's popup turning drops into growth and at last a prize. The level tests write the saves
 * in the function handed to LastMove, so the level opens with them in place, and read the counts
 * after it. The popup tests share a fixture that starts from a freshly reset event; they save
 * drops, experience or a stage, arrive on the map, press buttons by name and compare saves with
 * the scene. Several end the game or look at every frame, because what is spent and what is gained
 * must be saved together.
 */
#include <gtest/gtest.h>

#include "core/save/boosters.h"
#include "core/save/calendar.h"
#include "core/tuning/vals.h"
#include "engine/motion/skeleton.h"
#include "events/event_popup_test.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/watering/watering_popup.h"
#include "level/rules/drop_rates.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// The draw test below starts an event at level 150 and none at 60, so this level lies on the
// unlocked side.
constexpr int kPastUnlock = 150;

TEST(WateringDrops, TheMarkedPiecesOfAWonLevelAreCountedAsDrops) {
    LastMove play([] {
        keys::LastLevel.Set(kPastUnlock);
        ResetWateringActivity();
        SetWateringDropCount(40);
    });
    // The winning match clears the three reds; two of them carry the event's mark.
    play.Piece({0, 0})->SetSymbol();
    play.Piece({2, 1})->SetSymbol();
    play.Win();
    play.Wait(3);
    // The 40 saved drops plus the two marked reds give 42: the win adds to the count, and the
    // unmarked third red adds nothing.
    EXPECT_EQ(GetWateringDropCount(), 42);
}

TEST(WateringDrops, NoMarkCountsOnceTheMonthIsOver) {
    LastMove play([] {
        keys::LastLevel.Set(kPastUnlock);
        // The window runs from last month up to this one. An end equal to the current month
        // already counts as over, so the end month itself is outside the window.
        SetWateringMonthStartTime(M_Functions::CurrentMonth() - 1);
        SetWateringMonthEndTime(M_Functions::CurrentMonth());
    });
    play.Piece({0, 0})->SetSymbol();
    play.Win();
    play.Wait(3);
    EXPECT_EQ(GetWateringDropCount(), 0);
}

TEST(WateringDrops, NewPiecesCarryTheMarkWhileTheTreeWaitsForItsPrizeOrTheBedRuns) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool marks;
    };
    const Case kCases[] = {
        {"a growing tree", [] { ResetWateringActivity(); }, true},
        {"the tree's prize taken",
         [] {
             // The window is open here just as in the first case, so the taken prize alone is what
             // turns the marks off.
             ResetWateringActivity();
             SetWateringPrize(1);
         },
         false},
        {"the tree's prize taken while the bed runs",
         [] {
             ResetWateringActivity();
             SetWateringPrize(1);
             ResetFertilizerActivity();
         },
         true},
        {"neither", [] {}, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        LastMove play([&test] {
            keys::LastLevel.Set(kPastUnlock);
            // No window is open but those that the case opens.
            SetWateringMonthEndTime(WateringMonthStartTime());
            SetFertilizerMonthEndTime(FertilizerMonthStartTime());
            // Has to run after both windows are shut, since the resets in the cases open them
            // again. Shutting them afterwards would leave every case with no event running.
            test.prepare();
        });
        int marked = 0;
        // Each call is a fresh random draw. At one in twenty, a thousand draws average 50 with a
        // deviation of about 7, so the bounds of 20 and 100 lie more than four deviations away and
        // chance hardly ever fails the test.
        for (int piece = 0; piece < 1000; ++piece) marked += play.level().rates.IsRandomItemSymbol() ? 1 : 0;
        if (test.marks) {
            // About one piece in twenty.
            EXPECT_GT(marked, 20);
            EXPECT_LT(marked, 100);
        } else {
            EXPECT_EQ(marked, 0);
        }
    }
}

// Begins each test on a new day with the event reset, but does not arrive on the map yet. That
// leaves room to save drops, experience or a stage before the popup reads them.
class WateringTree : public EventPopupTest {
protected:
    void SetUp() override {
        BeginDay();
        HaveSeenTheDaysVipOffer();
        ResetWateringActivity();
    }

    // Looks the popup up on each call and gives an empty reference when it is not open, so the
    // tests use it both as a handle and as the check that it has closed.
    static Ref<ActivityWateringCandyTree> Popup() { return PopupOf<ActivityWateringCandyTree>(); }
    // Needs the popup open, as it dereferences it. The clip's number runs one ahead of the growth
    // stage: stage 0 idles in 1xh, stage 1 in 2xh and stage 5 in 6xh.
    static std::string TreeClip() {
        return std::string(Popup()->object()->FindDeep("Tree")->Get<Skeleton>()->ClipName());
    }

    void OpenFromTheButton() {
        Arrive(kFurthest);
        game.PressWhenReady("WateringTree");
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 3));
        game.Wait(1);
    }

    // The saves change within a frame of the press, as the test that kills the game shows. The
    // wait is for what the popup displays, such as the bar and the drop label.
    void Water() {
        game.PressWhenReady("Water");
        game.Wait(1.1);
    }
};

TEST_F(WateringTree, TheDaysDrawStartsTheTreeOrTheBedForThisMonthOnceTheirLevelIsReached) {
    struct Case {
        int furthest;
        bool starts;
    };
    for (const Case& test : {Case{150, true}, Case{60, false}}) {
        SCOPED_TRACE(test.furthest);
        for (const auto& window : {std::pair{keys::WateringMonthStartTime, keys::WateringMonthEndTime},
                                   std::pair{keys::FertilizerMonthStartTime, keys::FertilizerMonthEndTime}}) {
            // Both windows are saved as long over, so a start equal to the current month further
            // down can only come from the draw.
            window.first.Set(202401);
            window.second.Set(202402);
        }
        // The refresh day and the flag are reset on each pass because the passes share one game:
        // the second level must meet a draw that is due again, not the first pass's result.
        SetRefreshActivityDay(0);
        dayDrawn = false;
        Arrive(test.furthest);
        game.Wait(1);
        // Which of the two comes up is left to the draw. The test therefore asks for either at
        // level 150 and neither at 60, then that button and time left agree with the one found.
        const bool tree = WateringMonthStartTime() == M_Functions::CurrentMonth();
        const bool bed = FertilizerMonthStartTime() == M_Functions::CurrentMonth();
        EXPECT_EQ(tree || bed, test.starts);
        EXPECT_FALSE(tree && bed) << "one of the two a month";
        // The day's other events share the drawer, which may hold the button below its fold.
        EXPECT_EQ(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::Watering)), tree);
        EXPECT_EQ(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::Fertilizer)), bed);
        EXPECT_EQ(GetWateringTimeLeftInSeconds() > 0, tree);
        EXPECT_EQ(GetFertilizerTimeLeftInSeconds() > 0, bed);
    }
}

TEST_F(WateringTree, TwoWateringsGrowTheTreeByAStageUpToTheFruitTree) {
    SetWateringDropCount(1000);
    OpenFromTheButton();
    EXPECT_TRUE(game.Shows("1000/100"));
    EXPECT_EQ(TreeClip(), "1xh");
    struct Step {
        int exp;
        int state;
        float bar;
    };
    // A stage takes 200 experience, rounded down: 300 is still stage 1 and 1000 is stage 5. The
    // bar starts at 0.11 and gains 0.089 per watering, so 500 experience shows 0.11 + 5 * 0.089 =
    // 0.555.
    const Step kSteps[] = {{100, 0, 0.199f}, {200, 1, 0.288f}, {300, 1, 0.377f}, {400, 2, 0.466f}, {500, 2, 0.555f},
                           {600, 3, 0.644f}, {700, 3, 0.733f}, {800, 4, 0.822f}, {900, 4, 0.911f}, {1000, 5, 1.0f}};
    for (const Step& step : kSteps) {
        Water();
        EXPECT_EQ(GetWateringTreeTotalExp(), step.exp);
        EXPECT_EQ(static_cast<int>(GetWateringTreeGrowthState()), step.state) << "at " << step.exp;
        EXPECT_NEAR(Popup()->barValue(), step.bar, 1e-3) << "at " << step.exp;
    }
    EXPECT_EQ(GetWateringDropCount(), 0);
    // The last growth has played out into the fruit tree's idle.
    game.Wait(2);
    EXPECT_EQ(TreeClip(), "6xh");
    EXPECT_TRUE(game.Shows("Fully grown!"));
    EXPECT_TRUE(game.Shows("My candies are ripe. Pick them!"));
    EXPECT_FALSE(game.Shows("Water the tree until it bears fruit!"));
    EXPECT_FALSE(game.FindButton("Water"));
    EXPECT_TRUE(game.FindButton("Claim"));
}

TEST_F(WateringTree, AWateringNeedsAHundredDrops) {
    SetWateringDropCount(199);
    OpenFromTheButton();
    Water();
    EXPECT_TRUE(game.Shows("99/100"));
    // This press finds 99 drops, one short of the price, and must change neither the drops nor the
    // experience.
    Water();
    EXPECT_EQ(GetWateringDropCount(), 99);
    EXPECT_EQ(GetWateringTreeTotalExp(), 100);
}

TEST_F(WateringTree, AGameEndedInTheFrameOfAWateringKeepsBothTheDropsSpentAndTheGrowth) {
    SetWateringDropCount(300);
    SetWateringTreeTotalExp(100);
    OpenFromTheButton();
    game.PressWhenReady("Water");
    // A single frame handles the press and leaves no time for the animation, so the saves cannot
    // wait for it. One watering moves 300 drops and 100 experience to 200 each, which is stage 1.
    game.Step();
    game.Kill();
    EXPECT_EQ(GetWateringDropCount(), 200);
    EXPECT_EQ(GetWateringTreeTotalExp(), 200);
    EXPECT_EQ(static_cast<int>(GetWateringTreeGrowthState()), 1);
}

TEST_F(WateringTree, AtEveryFrameOfTwoWateringsTheDropsSpentAndTheGrowthAreSavedTogether) {
    SetWateringDropCount(300);
    SetWateringTreeTotalExp(100);
    OpenFromTheButton();
    // What is in memory at the end of a frame is what a kill would leave, so every frame can be checked in one run.
    game.WatchFrames([] {
        // A watering trades 100 drops for 100 experience, so the sum stays at 300 + 100. A frame
        // that saved one side without the other would show 300 or 500.
        EXPECT_EQ(GetWateringDropCount() + GetWateringTreeTotalExp(), 400);
        // The stage is saved separately and must follow in the same frame; integer division gives
        // it, as in 300 / 200 = 1.
        EXPECT_EQ(static_cast<int>(GetWateringTreeGrowthState()), GetWateringTreeTotalExp() / GetNeedWateringExp(1));
    });
    Water();
    Water();
    // The growth plays out into the next stage's idle.
    game.Wait(2);
    game.WatchFrames({});
    EXPECT_EQ(GetWateringTreeTotalExp(), 300);
    EXPECT_EQ(TreeClip(), "2xh");
}

TEST_F(WateringTree, AtEveryFrameOfAClaimThePrizeIsEitherPaidAndTheMonthFinishedOrStillWaiting) {
    SetWateringTreeTotalExp(1000);
    // The stage is a saved value of its own, so it is set along with the full experience to reach
    // the state that offers the claim.
    SetWateringTreeGrowthState(WaterTree::FruitTree);
    OpenFromTheButton();
    const int coins = GetPlayerGold();
    int paidFrames = 0;
    game.WatchFrames([&] {
        // Gold is the yardstick: the prize flag and the finished mark must change in the very
        // frame the coins do, or a game ended in between could pay twice or not at all.
        const bool paid = GetPlayerGold() > coins;
        EXPECT_EQ(GetWateringPrize() == 1, paid);
        EXPECT_EQ(IsActivityHaveFinished(ActivityName::Watering), paid);
        paidFrames += paid ? 1 : 0;
    });
    game.PressWhenReady("Claim");
    EXPECT_EQ(Claim(), 400);
    // The watcher holds references to locals of this test, so it is taken off before they go out
    // of scope.
    game.WatchFrames({});
    // Both equalities also hold while nothing has been paid, so at least one paid frame must have
    // been seen for them to prove anything.
    EXPECT_GT(paidFrames, 0);
}

TEST_F(WateringTree, TheFruitTreesPrizeIsPaidOnceAndEndsTheMonthsEvent) {
    SetWateringTreeTotalExp(1000);
    SetWateringTreeGrowthState(WaterTree::FruitTree);
    OpenFromTheButton();
    const auto reports = RecordReports();
    const int coins = GetPlayerGold();
    game.PressWhenReady("Claim");
    // The popup holds while the claim runs: a close now would let the prize be claimed again.
    game.Wait(0.2);
    Popup()->CloseButtonClick();
    game.Wait(1.5);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->isClaiming());
    EXPECT_EQ(Claim(), 400);
    EXPECT_EQ(GetWateringPrize(), 1);
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Watering));
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(game.FindButton("WateringTree"));
    EXPECT_EQ(GetPlayerGold(), coins + 400);
    EXPECT_EQ(std::ranges::count(*reports, "Activity:Watering:Complete"), 1);
}

TEST_F(WateringTree, AGameEndedAsThePackOpensKeepsThePrizeAndOffersItNoMore) {
    SetWateringTreeTotalExp(1000);
    SetWateringTreeGrowthState(WaterTree::FruitTree);
    OpenFromTheButton();
    const int saucers = getToolCount(M_Tool_Type::MagicCap);
    game.PressWhenReady("Claim");
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    // One frame after the pack opens, the item, the prize flag and the finished mark must all be
    // saved already. The next arrival then has nothing left to offer.
    game.Step();
    game.Kill();
    EXPECT_EQ(GetWateringPrize(), 1);
    EXPECT_EQ(getToolCount(M_Tool_Type::MagicCap), saucers + 1);
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Watering));
    Arrive(kFurthest);
    game.Wait(2);
    EXPECT_FALSE(game.FindButton("WateringTree"));
}

TEST_F(WateringTree, TheOpenPopupClosesWhenTheMonthEnds) {
    OpenFromTheButton();
    EXPECT_GT(GetWateringTimeLeftInSeconds(), 0);
    // One second more than the time left puts the clock past the end of the month while the popup
    // is open, so the popup has to notice by itself.
    game.MoveClock(GetWateringTimeLeftInSeconds() + 1.0);
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(GetWateringTimeLeftInSeconds(), 0);
}

TEST_F(WateringTree, InTestModeItsButtonsAddDropsAndPlantTheTreeAgain) {
    Vals::Inst()._isTestMod = true;
    SetWateringTreeTotalExp(1000);
    SetWateringTreeGrowthState(WaterTree::FruitTree);
    OpenFromTheButton();
    game.PressWhenReady("AddWater");
    EXPECT_EQ(GetWateringDropCount(), 500);
    game.Wait(1.1);
    game.PressWhenReady("Clear");
    game.Wait(1.1);
    EXPECT_EQ(static_cast<int>(GetWateringTreeGrowthState()), 0);
    EXPECT_EQ(GetWateringTreeTotalExp(), 0);
    EXPECT_EQ(GetWateringDropCount(), 0);
    EXPECT_EQ(TreeClip(), "1xh");
    EXPECT_TRUE(game.FindButton("Water"));
    // The flag lives in a singleton that outlives the test, and the next test counts on it being
    // off.
    Vals::Inst()._isTestMod = false;
}

TEST_F(WateringTree, OutsideTestModeItsTestButtonsAreHidden) {
    OpenFromTheButton();
    EXPECT_FALSE(game.FindButton("AddWater"));
    EXPECT_FALSE(game.FindButton("Clear"));
}

}  // namespace
}  // namespace quintaro
