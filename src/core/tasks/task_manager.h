#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/tasks/fly_process.h"
#include "core/tasks/task.h"

namespace quintaro {

/// Counts what happens in a level. A win pushes the counts into the running events and the saved totals; a loss
/// discards them. Also keeps the progress flights for the map, and answers with the current tasks.
class LF_TaskManager {
public:
    using Counters = std::array<int, TaskDataLength>;

    static LF_TaskManager& GetInstance();

    /// Adds to the level's counter. During the bonus phase only when `isHarvestValid`.
    void AddData(LF_TaskDataType type, int count = 1, bool isHarvestValid = false);
    /// Raises the level's counter to `count`, under the same condition.
    void SetData(LF_TaskDataType type, int count, bool isHarvestValid = false);
    /// Adds straight to the saved totals, in a level or out of one.
    void AddDataForce(LF_TaskDataType type, int count);
    /// The level's counter so far. Read it before `PushData`.
    int TaskData_Buffer(LF_TaskDataType type) const { return _TaskData_Buffer[static_cast<int>(type)]; }
    /// Ends the level's counting: keeps the counts when `isAdd`, else discards them.
    void PushData(bool isAdd);
    void ResetDataBuffer() { _TaskData_Buffer = {}; }

    /// Today's or the all-time saved total.
    static int GetTaskData(LF_TaskDataType type, bool isDaily);
    /// What this run has added to a total; 0 for today's once the day has changed.
    int GetTaskDataChange(LF_TaskDataType type, bool isDaily) const;

    const std::vector<AddFlyProcessData>& addFlyProcessDatas() const { return _addFlyProcessDatas; }
    void AddAddFlyProcessData(const AddFlyProcessData& data) { _addFlyProcessDatas.push_back(data); }
    void ClearAddFlyProcessData() { _addFlyProcessDatas.clear(); }
    /// Changes the queued flights after a level's collection was doubled.
    void addAddFlyProcessCount(const AddFlyProcessData& data);

    /// The unclaimed tasks of that type. The first call for daily tasks on a new day draws them and clears today's
    /// totals.
    std::vector<LF_Task> GetTasks(LF_TaskType type) const;
    static std::optional<LF_Task> GetTask(int id);
    static bool GetIsTaskComplete(int id);
    static void SetTaskComplete(int id, bool isDaily);

    /// Answers whether the level's bonus phase runs. The board sets it.
    std::function<bool()> isHarvest;
    /// The first tasks of the growth and medal chains.
    std::vector<int> Origin_GrowthTasks;
    std::vector<int> Origin_MedalTasks;

    LF_TaskManager();

private:
    bool Counts(bool isHarvestValid) const { return isHarvestValid || !isHarvest || !isHarvest(); }
    void PushToEvents() const;
    void PushToTotals();

    Counters _TaskData_Buffer{};
    Counters _TaskData_DataChange{};
    int todaysDay;
    std::vector<AddFlyProcessData> _addFlyProcessDatas;
};

}  // namespace quintaro
