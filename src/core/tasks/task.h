#pragma once

#include <string>
#include <vector>

#include "core/tasks/task_data_type.h"

namespace quintaro {

enum class LF_TaskType { Normal, Daily_Normal, Daily_Hard, Growth, Medal };

enum class LF_Task_State { Normal, ClaimReady, Complete };

enum class LF_Task_ReqwardType {
    Reward_Gold,
    Reward_Heart,
    Reward_FreeHeart,
    Reward_Tool_Hammer,
    Reward_Tool_FlyBroom,
    Reward_Tool_MagicCap,
    Reward_Tool_ExchangeItems,
    Reward_Tool_ResetAllItems,
    Reward_FreeTool_Hammer,
    Reward_FreeTool_FlyBroom,
    Reward_FreeTool_MagicCap,
    Reward_FreeTool_ExchangeItems,
    Reward_FreeTool_ResetAllItems
};

/// One thing that a task asks for.
struct LF_Task_Request {
    int ID = 0;
    std::string Describe;
    LF_TaskDataType DataType = LF_TaskDataType::PlayTimes;
    int Count = 0;
    bool isComplete = false;
};

/// One thing that a task pays.
struct LF_Task_Reward {
    int ID = 0;
    /// The amount as it is shown.
    std::string Describe;
    LF_Task_ReqwardType Type = LF_Task_ReqwardType::Reward_Gold;
    int Count = 0;
};

/// A goal over the saved totals, as it stood when it was looked up.
struct LF_Task {
    int ID = 0;
    int Valid_Level = 0;
    /// The next task of a chain; 0 for none.
    int Next_Task = 0;
    std::string Name;
    /// Empty once the task is claimed.
    std::vector<LF_Task_Request> RequestList;
    std::vector<LF_Task_Reward> RewardList;
    LF_Task_State State = LF_Task_State::Normal;
    bool isDaily = false;
    /// 100 once every request is met.
    float ExecutionRate = 0;
};

}  // namespace quintaro
