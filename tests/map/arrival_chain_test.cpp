/*
 * Checks in what order, and after what wait, the arrival chain reaches its steps, by replacing the
 * shows of chosen steps with ones that write each visit down. A test registers its `Recorder`
 * through `Listen` before it calls `Arrive`, lets game time pass and compares `Steps` with the
 * order it expects. Where a step answers `Opened`, the chain rests until the test calls `pending`,
 * which stands for the popup closing.
 */
#include "map/arrival_chain.h"

#include "map_test.h"

namespace quintaro {
namespace {

using enum ArrivalStep;
using Arrival = MapTest;

/// Steps that note when the chain reaches them, and keep the way on for the test to take.
class Recorder {
public:
    // The show keeps a pointer to this recorder, so the recorder must stay alive and in place for
    // as long as the chain can reach the step.
    void Listen(ArrivalStep step, ArrivalOutcome outcome) {
        ArrivalChain::SetShow(step, [this, step, outcome](const ArrivalCall& call, ArrivalNext next) {
            reached.push_back({step, call.delay, Time::Real()});
            // Only an opened step leaves the going on to the test; for the other outcomes the
            // returned value alone decides where the chain goes.
            if (outcome.kind == ArrivalOutcome::Kind::Opened) pending = std::move(next);
            return outcome;
        });
    }

    struct Visit {
        ArrivalStep step;
        float delay;
        double at;
    };
    // In the order reached, with repeats kept, so a step that runs twice fails the comparison.
    std::vector<Visit> reached;
    ArrivalNext pending;

    std::vector<ArrivalStep> Steps() const {
        std::vector<ArrivalStep> steps;
        for (const Visit& visit : reached) steps.push_back(visit.step);
        return steps;
    }
};

TEST_F(Arrival, APopupHoldsTheChainUntilItClosesAndThenTheNextStepWaitsAsAsked) {
    game.StartServices();
    Recorder recorder;
    recorder.Listen(ShowFirstDialogEnd, ArrivalOutcome::Opened());
    recorder.Listen(DailyBonusClose, ArrivalOutcome::PassOn());
    recorder.Listen(FabulousClose, ArrivalOutcome::PassOn());
    Arrive(30);
    game.Wait(1);
    ASSERT_EQ(recorder.Steps(), std::vector{ShowFirstDialogEnd});
    EXPECT_TRUE(MapsManager::_inst->arrival.HaveUIShow());

    // Taken before the chain is released, so that the gap measured below covers the whole delay.
    const double closedAt = Time::Real();
    recorder.pending({.delay = 2.5f});
    // 2.4 s falls just short of the 2.5 s asked for, and the next 0.2 s goes just past it.
    game.Wait(2.4);
    EXPECT_EQ(recorder.Steps(), std::vector{ShowFirstDialogEnd});
    game.Wait(0.2);
    ASSERT_EQ(recorder.Steps(), (std::vector{ShowFirstDialogEnd, DailyBonusClose, FabulousClose}));
    EXPECT_NEAR(recorder.reached[1].at - closedAt, 2.5, 0.05);
    // A step that passes on hands the next one the delay it chose; only rows that wait, wait.
    EXPECT_EQ(recorder.reached[2].delay, 0);
}

TEST_F(Arrival, AStepCanJumpAheadOrStopTheChainBeforeItsEnd) {
    struct Case {
        ArrivalOutcome candyBoom;
        std::vector<ArrivalStep> reached;
        bool revealed;
    };
    // The jump's target is not recorded: the jump shows in `ActivityPopupShowEnd` being skipped
    // while `OnActivityLilySaleEnd` is still reached.
    const Case cases[] = {
        {ArrivalOutcome::PassOn(), {AcitivityCandyBoomShowEnd, ActivityPopupShowEnd, OnActivityLilySaleEnd}, true},
        {ArrivalOutcome::JumpTo(OnActivityWateringTreeEnd), {AcitivityCandyBoomShowEnd, OnActivityLilySaleEnd}, true},
        // Backwards is taken as onwards, so that a chain cannot run in a circle.
        {ArrivalOutcome::JumpTo(ShowFirstDialogEnd),
         {AcitivityCandyBoomShowEnd, ActivityPopupShowEnd, OnActivityLilySaleEnd},
         true},
        {ArrivalOutcome::Stop(), {AcitivityCandyBoomShowEnd}, false},
    };
    for (const Case& test : cases) {
        game.Restart();
        game.StartServices();
        Recorder recorder;
        recorder.Listen(AcitivityCandyBoomShowEnd, test.candyBoom);
        recorder.Listen(ActivityPopupShowEnd, ArrivalOutcome::PassOn());
        recorder.Listen(OnActivityLilySaleEnd, ArrivalOutcome::PassOn());
        Arrive(17, News::LevelOpened);
        game.Wait(3);
        EXPECT_EQ(recorder.Steps(), test.reached);
        // After `Stop`, `revealed` is false, so the flag must still be set.
        EXPECT_EQ(M_GameData::getIsOpenNewLevel(), !test.revealed) << "the end of the chain reveals the new level";
    }
}

TEST_F(Arrival, APopupOpenedFromAButtonRunsTheRestOfTheChainFromItsStep) {
    game.StartServices();
    Recorder recorder;
    // Recorded so that its absence from the expected steps shows that the chain does not start
    // over.
    recorder.Listen(VIPPopupShowEnd, ArrivalOutcome::PassOn());
    recorder.Listen(NoviceOrWeeklyShowEnd, ArrivalOutcome::PassOn());
    recorder.Listen(OnFertilizerFlowerEnd, ArrivalOutcome::PassOn());
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    game.Wait(1);
    // Drops what the arrival itself reached, leaving only the steps that the continuation runs.
    recorder.reached.clear();
    ArrivalChain::ContinuationAt(NoviceOrWeeklyShowEnd)({});
    EXPECT_EQ(recorder.Steps(), (std::vector{NoviceOrWeeklyShowEnd, OnFertilizerFlowerEnd}));
}

TEST_F(Arrival, APopupThePlayerOpensWhileTheChainWaitsStaysOnTopUntilItCloses) {
    game.StartServices();
    Recorder recorder;
    recorder.Listen(ShowFirstDialogEnd, ArrivalOutcome::Opened());
    recorder.Listen(DailyBonusClose, ArrivalOutcome::PassOn());
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    game.Wait(1);
    recorder.pending({.delay = 2.5f});
    // In the pause the map takes taps: the player opens the free coins.
    game.PressWhenReady("GoldAds");
    // Longer than the 2.5 s delay, so without the open popup the next step would have been reached
    // by now.
    game.Wait(3);
    EXPECT_EQ(recorder.Steps(), std::vector{ShowFirstDialogEnd}) << "the chain waits for the player's popup";
    EXPECT_EQ(game.Unseen(FindObject("Watch")), std::nullopt);
    game.PressWhenReady("Button_Close");
    ASSERT_TRUE(game.WaitUntil([&] { return recorder.Steps().size() == 2; }, 3));
    EXPECT_EQ(recorder.Steps(), (std::vector{ShowFirstDialogEnd, DailyBonusClose}));
}

}  // namespace
}  // namespace quintaro
