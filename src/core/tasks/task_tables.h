#pragma once

#include <string_view>
#include <vector>

#include "core/tasks/task.h"

namespace quintaro {

/// The three task tables under "LevelRes/TaskInfos/": "quest", "request" and "reward".
class TaskTables {
public:
    static const TaskTables& Inst();

    /// Reads the three XML texts. Throws on a bad number, a repeated id, or an entry whose id is in no table.
    TaskTables(std::string_view quests, std::string_view requests, std::string_view rewards);

    /// The task as the table has it, before it is compared with the saved totals; null when there is none.
    const LF_Task* Find(int id) const;
    /// The ids from which a daily type is drawn; none for any other type.
    std::vector<int> DailyPool(LF_TaskType type) const;

    /// The counter that a request compares, and what a reward pays. Both follow from the id.
    static LF_TaskDataType CounterOfRequest(int id);
    static LF_Task_Reward RewardOf(int id, int count);

private:
    /// In the order of the table.
    std::vector<LF_Task> tasks_;
};

}  // namespace quintaro
