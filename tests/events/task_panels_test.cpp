/*
 * Checks the panels that show task progress and the queue that runs named flows of routines. The
 * panels are made from their templates on a loaded map and read back through the texts on screen,
 * while the flows note their order in a list.
 */
#include "events/popups/task_panels.h"

#include <gtest/gtest.h>

#include "core/tasks/task_manager.h"
#include "map/map_test.h"

namespace quintaro {
namespace {

class TaskPanels : public MapTest {
protected:
    TaskPanels() { Arrive(30); }
};

TEST_F(TaskPanels, BarsCountUpToTheirEndSayWhenATaskIsCompleteAndLeave) {
    const Ref<TaskProcessCanvas> canvas =
        Instantiate(Template("LevelRes/Events/TaskProcessCanvas"))->Get<TaskProcessCanvas>();
    // The second bar ends at 30 of 20, so it says that it is complete instead of showing a count.
    canvas->TaskProcessShow({{._startCount = 2, ._endCount = 7, ._totalCount = 10},
                             {._startCount = 5, ._endCount = 30, ._totalCount = 20}});
    game.Wait(1.3);
    EXPECT_TRUE(game.Shows("7/10"));
    EXPECT_TRUE(game.Shows("Complete!"));
    game.Wait(2);
    // The canvas destroys itself, which empties the reference.
    EXPECT_FALSE(canvas);
}

TEST_F(TaskPanels, ARequestRowShowsTheSavedTotalTowardsItsCountAndARewardItsIcon) {
    const Ref<SingleRequestManager> row =
        Instantiate(Template("LevelRes/Events/TaskRequestRow"))->Get<SingleRequestManager>();
    LF_TaskManager::GetInstance().AddDataForce(LF_TaskDataType::UseCoins, 40);
    row->InitRequest({.Describe = "Spend coins", .DataType = LF_TaskDataType::UseCoins, .Count = 100}, false);
    EXPECT_FALSE(row->CheckProcessFull(false));
    EXPECT_TRUE(game.Shows("40/100"));
    // Amounts add up: 40 + 80 = 120, past the 100 asked for.
    LF_TaskManager::GetInstance().AddDataForce(LF_TaskDataType::UseCoins, 80);
    EXPECT_TRUE(row->CheckProcessFull(true));

    const Ref<SingleRewardManager> reward =
        Instantiate(Template("LevelRes/Events/TaskRewardIcon"))->Get<SingleRewardManager>();
    reward->InitReward({.Describe = "x50", .Type = LF_Task_ReqwardType::Reward_Gold});
    EXPECT_EQ(reward->GetIconSprite().name(), "ui/icons/coins");
    EXPECT_TRUE(game.Shows("x50"));
}

Routine Note(std::vector<int>* order, int step) {
    co_await Seconds(0.1f);
    order->push_back(step);
}

TEST_F(TaskPanels, AFlowRunsItsStepsOneAfterAnother) {
    std::vector<int> order;
    const Ref<FlowTaskManager> flows = FlowTaskManager::Instance();
    EXPECT_EQ(FlowTaskManager::Instance(), flows);
    for (int step = 1; step <= 3; ++step) flows->AddTask("Intro", [&order, step] { return Note(&order, step); });
    flows->StartRoutine(flows->DoTasks("Intro"));
    // A flow with no steps must simply end.
    flows->StartRoutine(flows->DoTasks("Nothing"));
    // Each step takes 0.1 seconds, so only the first is done after 0.15; steps run side by side
    // would all have been noted.
    game.Wait(0.15);
    EXPECT_EQ(order, std::vector{1});
    game.Wait(0.5);
    EXPECT_EQ(order, (std::vector{1, 2, 3}));
}

}  // namespace
}  // namespace quintaro
