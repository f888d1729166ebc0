/*
 * Follows the flower bed from the units earned in a won level to its last paid line. The first
 * test plays a level; the others write the saved counts, open the bed's popup from the map, and
 * check the flowers, units, coins and line rewards that follow. Feeding a flower spends 60 units
 * and raises its stage by one, stage 3 being full bloom. Nine flowers share eight lines, and the
 * event finishes once all eight are paid.
 */
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/tuning/vals.h"
#include "engine/motion/skeleton.h"
#include "events/event_popup_test.h"
#include "events/kinds/fertilizer/fertilizer_popup.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

TEST(FertilizerUnits, TheMarkedPiecesOfAWonLevelAreCountedWhileNoTreeIsWatered) {
    // Only the bed is started, since with the tree running as well the marks would count for the
    // tree. Each marked piece adds one unit: 10 + 3 = 13.
    LastMove play([] {
        keys::LastLevel.Set(150);
        ResetFertilizerActivity();
        SetFertilizerCount(10);
    });
    play.Piece({0, 0})->SetSymbol();
    play.Piece({1, 0})->SetSymbol();
    play.Piece({2, 1})->SetSymbol();
    play.Win();
    play.Wait(3);
    EXPECT_EQ(GetFertilizerCount(), 13);
}

class FlowerBed : public EventPopupTest {
protected:
    // The day's draw, bonus and VIP offer are settled first, so that none of them stands between
    // the arrival and the bed's button.
    void SetUp() override {
        BeginDay();
        HaveSeenTheDaysVipOffer();
        ResetFertilizerActivity();
    }

    // Looked up afresh on each call and null once the popup is on its way out, so the tests can
    // tell from it that the bed has closed.
    static Ref<ActivityFertilizer> Popup() { return PopupOf<ActivityFertilizer>(); }

    void OpenFromTheButton() {
        Arrive(kFurthest);
        game.PressWhenReady("Fertilizer");
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 3));
        game.Wait(1);
    }

    /// Brings every flower but `last` into full bloom.
    static void BloomAllBut(int last) {
        // Stage 2 is one feed short of full bloom, so a single feed of `last` completes every line
        // through it.
        for (int flower = 1; flower <= 9; ++flower) SetFlowersFertilizerCount(flower, flower == last ? 2 : 3);
    }

    // The wait covers the flight and the growth, yet ends before the lines' pack is claimed; the
    // test that kills the game after a bloom relies on this.
    void Feed(int flower) {
        game.PressWhenReady(fmt::format("Flower{}", flower));
        game.Wait(1.1);
    }
};

// 179 units are two feeds and 59 over: the first two calls leave 119 and then 59, and the third is
// refused for want of one unit, so the flower stays at stage 2.
TEST_F(FlowerBed, SixtyUnitsFeedAFlowerOnceAndTheBarShowsTheRest) {
    SetFertilizerCount(179);
    OpenFromTheButton();
    EXPECT_TRUE(game.Shows("59/60"));
    EXPECT_NEAR(Popup()->object()->FindDeep("Bar")->Child("Fill")->size().x, 59 / 60.0f * 1049, 1);
    Feed(4);
    Feed(4);
    Feed(4);
    EXPECT_EQ(GetFlowersFertilizerCount(4), 2);
    EXPECT_EQ(GetFertilizerCount(), 59);
    EXPECT_TRUE(game.Shows("59/60"));
}

TEST_F(FlowerBed, TheCentreFlowerCompletesFourLinesAndOnePackPaysTheirSum) {
    BloomAllBut(5);
    SetFertilizerCount(60);
    // These lines do not pass through flower 5 and are in full bloom already. Left unmarked, they
    // would be due too and the pack would pay more than the centre's four lines.
    for (const int line : {1, 3, 4, 6}) SetFlowersCombinationReward(line, 1);
    OpenFromTheButton();
    const auto reports = RecordReports();
    const int coins = GetPlayerGold(), hammers = getToolCount(M_Tool_Type::Hammer);
    Feed(5);
    EXPECT_EQ(GetFlowersFertilizerCount(5), 3);
    // The bloom's coins come first; then the lines 2, 5, 7 and 8 are paid in one pack.
    EXPECT_EQ(GetPlayerGold(), coins + 15);
    game.Wait(3);
    EXPECT_EQ(Claim(), 80);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 5);
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(GetFlowersCombinationReward(line), 1) << line;
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Fertilizer));
    game.Wait(2);
    EXPECT_FALSE(game.FindButton("Fertilizer"));
    EXPECT_EQ(std::ranges::count(*reports, "Activity:Fertilizer:Complete"), 1);
}

TEST_F(FlowerBed, AtEveryFrameOfABloomAndItsLinesClaimTheUnitsFlowersCoinsAndLinesAgree) {
    BloomAllBut(5);
    SetFertilizerCount(60);
    for (const int line : {1, 3, 4, 6}) SetFlowersCombinationReward(line, 1);
    OpenFromTheButton();
    const int coins = GetPlayerGold();
    // What is in memory at the end of a frame is what a kill would leave, so every frame can be checked in one run.
    game.WatchFrames([&] {
        // The two flags allow three states: 60 units and no coins, 0 units and 15 coins, then 0
        // units and 95 coins with all lines paid and the event finished. A frame that mixes them
        // fails.
        const bool bloomed = GetFlowersFertilizerCount(5) == 3;
        EXPECT_EQ(GetFertilizerCount(), bloomed ? 0 : 60);
        const bool linesPaid = GetFlowersCombinationReward(2) == 1;
        for (const int line : {5, 7, 8}) EXPECT_EQ(GetFlowersCombinationReward(line) == 1, linesPaid) << line;
        EXPECT_TRUE(bloomed || !linesPaid);
        EXPECT_EQ(GetPlayerGold(), coins + (bloomed ? 15 : 0) + (linesPaid ? 80 : 0));
        EXPECT_EQ(IsActivityHaveFinished(ActivityName::Fertilizer), linesPaid);
    });
    Feed(5);
    game.Wait(3);
    EXPECT_EQ(Claim(), 80);
    // An empty watcher ends the checks, which hold references to this test's locals.
    game.WatchFrames({});
    EXPECT_TRUE(AllFertilizerLinesRewarded());
}

TEST_F(FlowerBed, CloseIsIgnoredWhileTheFertiliserFlies) {
    SetFertilizerCount(60);
    OpenFromTheButton();
    game.PressWhenReady("Flower1");
    game.Step(3);
    // Calls the handler itself while the fertiliser is in the air; the press of the button further
    // down shows that closing works again after the landing.
    Popup()->CloseButtonClick();
    game.Wait(1.5);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(GetFertilizerCount(), 0);
    EXPECT_EQ(GetFlowersFertilizerCount(1), 1);
    // The flight has landed and the flower has grown into a bud.
    EXPECT_EQ(Popup()->object()->FindDeep("Flower1")->Child("Flower")->Get<Skeleton>()->ClipName(), "2_DJ");
    game.PressWhenReady("Button_Close");
    game.Wait(1.5);
    EXPECT_FALSE(Popup());
}

TEST_F(FlowerBed, ALineLeftUnpaidByAGameEndedAfterTheBloomIsPaidOnTheNextOpening) {
    BloomAllBut(3);
    for (int line = 1; line <= 8; ++line)
        SetFlowersCombinationReward(line, line == 1 || line == 6 || line == 8 ? 0 : 1);
    SetFertilizerCount(60);
    OpenFromTheButton();
    const int coins = GetPlayerGold();
    Feed(3);
    // The kill falls between the two payments: the flower and its 15 coins are already saved, the
    // lines are not.
    game.Kill();
    EXPECT_EQ(GetFlowersFertilizerCount(3), 3);
    EXPECT_EQ(GetPlayerGold(), coins + 15);
    EXPECT_EQ(GetFlowersCombinationReward(1), 0);

    OpenFromTheButton();
    game.Wait(1);
    EXPECT_EQ(Claim(), 60) << "line 1 gives 60 coins; lines 6 and 8 lives and hammers";
    for (const int line : {1, 6, 8}) EXPECT_EQ(GetFlowersCombinationReward(line), 1);
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Fertilizer));
}

TEST_F(FlowerBed, InTestModeItsButtonsAddFertiliserAndClearTheBedButKeepTheUnits) {
    Vals::Inst()._isTestMod = true;
    BloomAllBut(5);
    for (int line = 1; line <= 8; ++line) SetFlowersCombinationReward(line, 1);
    OpenFromTheButton();
    game.PressWhenReady("AddFertilizer");
    EXPECT_EQ(GetFertilizerCount(), 500);
    // 500 units are eight feeds and 20 over.
    EXPECT_TRUE(game.Shows("20/60"));
    game.PressWhenReady("Clear");
    for (int flower = 1; flower <= 9; ++flower) EXPECT_EQ(GetFlowersFertilizerCount(flower), 0);
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(GetFlowersCombinationReward(line), 0);
    EXPECT_EQ(GetFertilizerCount(), 500);
    Vals::Inst()._isTestMod = false;
}

TEST_F(FlowerBed, TheOpenBedClosesWhenTheMonthEndsButNotInTheMiddleOfAFlight) {
    SetFertilizerCount(60);
    OpenFromTheButton();
    // A minute before the end the timer shows seconds, so that its ticks can be seen.
    game.MoveClock(GetFertilizerTimeLeftInSeconds() - 60.0);
    const Ref<Text> timer = Popup()->object()->FindDeep("Timer")->Child("Label")->Get<Text>();
    game.Wait(1.1);
    const std::string before = timer->text();
    // A change of the text marks a tick, from which the waits below are measured.
    ASSERT_TRUE(game.WaitUntil([&] { return timer->text() != before; }, 2));
    // The month ends a little before the next tick, and the fertiliser is still in the air at it.
    game.Wait(0.6);
    game.MoveClock(GetFertilizerTimeLeftInSeconds() + 0.1);
    // The tap comes after the month's end but about 0.4 seconds before the tick that would notice
    // it, so the flight is under way when the bed would close.
    game.Press("Flower2");
    game.Wait(0.2);
    EXPECT_EQ(GetFertilizerTimeLeftInSeconds(), 0);
    game.Wait(0.7);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->object()->FindDeep("Flower2")->Child("Flower")->Get<Skeleton>()->ClipName(), "1_2")
        << "the flower grew as the flight landed";
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(GetFlowersFertilizerCount(2), 1);
}

}  // namespace
}  // namespace quintaro
