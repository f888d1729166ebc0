/*
 * Checks how task data gathered in a level turns into progress, and how daily and chained tasks
 * are chosen from the quest table. Counters go into a buffer first, and PushData moves them to the
 * saved totals according to the result of the level. The tests with their own quests replace the
 * quest file before they ask for tasks, while the request and reward tables stay as shipped.
 */
#include "core/core_test.h"
#include "core/tasks/task_manager.h"
#include "core/tasks/task_tables.h"
#include "core/util/wall_clock.h"

namespace quintaro {
namespace {

using enum LF_TaskDataType;

// Builds one row of the quest table. A request is an id and an amount, as in 20004*30, and the
// reward pays two things: 90 minutes and two brooms. A next of 0 ends the chain.
std::string Quest(int id, int level, std::string_view request, int next = 0) {
    return fmt::format(
        "<Row><ID>{}</ID><Valid_Level>{}</Valid_Level><Next_Task>{}</Next_Task><Request>{}</Request>"
        "<Reward>40000*90,20001*2</Reward><Name>Test</Name></Row>",
        id, level, next, request);
}

class Tasks : public CoreTest {
protected:
    void UseQuests(const std::string& rows) {
        game.AddAsset("LevelRes/TaskInfos/quest.xml", "<Root>" + rows + "</Root>");
    }

    std::vector<int> IdsOf(LF_TaskType type) {
        std::vector<int> ids;
        for (const LF_Task& task : tasks.GetTasks(type)) ids.push_back(task.ID);
        return ids;
    }

    LF_TaskManager& tasks = LF_TaskManager::GetInstance();
};

TEST_F(Tasks, AWinKeepsSumsAndRecordsAndALossOnlyTheCoinsSpent) {
    bool bonusPhase = false;
    // Captures the local flag by reference, so changing bonusPhase below switches the manager's
    // view at once.
    tasks.isHarvest = [&] { return bonusPhase; };
    // The two wins give 10 + 10 = 20 items, and the best record of 9 outlasts the 4. The loss
    // discards its items and its record of 50, but its 5 coins count, which makes 15. The 100
    // items of the bonus phase are ignored, while PlayTimes gets through there because of its
    // third argument.
    for (const auto& [record, won] : {std::pair(9, true), {4, true}, {50, false}}) {
        bonusPhase = false;
        tasks.AddData(Collect_Item_R, 10);
        tasks.SetData(Collect_Oneshot_Item_All, record);
        M_GameData::AddPlayerGold(-5, UseResourceType::Revive);
        bonusPhase = true;
        tasks.AddData(Collect_Item_R, 100);
        tasks.AddData(PlayTimes, 1, true);
        tasks.PushData(won);
    }
    EXPECT_EQ(Prefs().GetInt("TaskData_Collect_Item_R"), 20);
    EXPECT_EQ(Prefs().GetInt("TaskData_Daily_PlayTimes"), 2);
    EXPECT_EQ(tasks.GetTaskData(Collect_Oneshot_Item_All, false), 9);
    EXPECT_EQ(tasks.GetTaskData(UseCoins, true), 15);
    EXPECT_EQ(tasks.TaskData_Buffer(Collect_Item_R), 0);
}

TEST_F(Tasks, DailyTasksAreDrawnOnceADayAndASlotWithoutCandidatesStaysEmpty) {
    // Only 10000 is open at level 1. The other normal task and the only hard one need level 99, so
    // the hard slot has nothing to draw.
    UseQuests(Quest(10000, 1, "20004*30") + Quest(10001, 99, "10000*1") + Quest(15000, 99, "10000*1"));
    EXPECT_EQ(IdsOf(LF_TaskType::Daily_Normal), std::vector{10000});
    EXPECT_TRUE(IdsOf(LF_TaskType::Daily_Hard).empty());

    tasks.AddDataForce(Collect_Item_R, 30);
    const LF_Task task = tasks.GetTasks(LF_TaskType::Daily_Normal).at(0);
    EXPECT_EQ(task.State, LF_Task_State::ClaimReady);
    EXPECT_EQ(task.RewardList.at(0).Describe, "90 min");
    EXPECT_EQ(task.RewardList.at(1).Type, LF_Task_ReqwardType::Reward_Tool_FlyBroom);
    tasks.SetTaskComplete(task.ID, true);
    // Turning the clock back must not draw the claimed task again.
    game.MoveClock(-kSecondsPerDay);
    EXPECT_TRUE(IdsOf(LF_TaskType::Daily_Normal).empty());

    // Ends one day after the start: the task is new again, while the lifetime total keeps its 30.
    game.MoveClock(2 * kSecondsPerDay);
    EXPECT_EQ(tasks.GetTasks(LF_TaskType::Daily_Normal).at(0).State, LF_Task_State::Normal);
    EXPECT_EQ(tasks.GetTaskData(Collect_Item_R, false), 30);
}

TEST_F(Tasks, AChainOffersItsFirstUnclaimedTask) {
    // The two tasks name each other as next, so the search for an unclaimed one must stop after a
    // full round instead of running forever.
    UseQuests(Quest(20000, 1, "60000*5", 20001) + Quest(20001, 1, "60000*9", 20000));
    tasks.Origin_GrowthTasks = {20000};
    tasks.SetTaskComplete(20000, false);
    EXPECT_EQ(IdsOf(LF_TaskType::Growth), std::vector{20001});
    tasks.SetTaskComplete(20001, false);
    EXPECT_TRUE(IdsOf(LF_TaskType::Growth).empty());
}

TEST_F(Tasks, AWrongTableIsRefused) {
    const std::string requests = Resources::Read("LevelRes/TaskInfos/request.xml");
    const std::string rewards = Resources::Read("LevelRes/TaskInfos/reward.xml");
    const std::string good = Quest(10000, 1, "10000*1");
    for (const std::string& rows :
         {good + good, Quest(1, 1, "99*1"), Quest(1, 1, "10000"), Quest(1, 1, "10000*x"), std::string("<Row>")}) {
        EXPECT_THROW(TaskTables("<Root>" + rows + "</Root>", requests, rewards), GameError) << rows;
    }
}

}  // namespace
}  // namespace quintaro
