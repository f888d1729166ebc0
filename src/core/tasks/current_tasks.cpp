// The part of `LF_TaskManager` that draws the daily tasks and compares tasks with the saved totals.

#include <algorithm>

#include "core/save/progress.h"
#include "core/tasks/task_keys.h"
#include "core/tasks/task_manager.h"
#include "core/tasks/task_tables.h"
#include "core/text/language_util.h"
#include "core/util/chance.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"

namespace quintaro {
namespace {

// The id range alone decides where a claim is looked up: 10000 to 19999 in today's list, any other
// id under its own lasting flag.
constexpr int kFirstDailyId = 10000;
constexpr int kLastDailyId = 19999;
/// Each daily type has one task a day, in this slot.
constexpr int kDailySlot = 0;

// Claims fill the slots from 0 without gaps, and the first value below 10000 ends the list. Slots
// of 10003, 10021, 0 give two ids; the size so far is the next slot to read.
std::vector<int> ClaimedToday() {
    std::vector<int> ids;
    for (int id; (id = task_keys::ClaimedToday[SizeOf(ids)].Get()) >= kFirstDailyId;) ids.push_back(id);
    return ids;
}

bool IsOffered(const LF_Task& task) {
    return task.Valid_Level <= M_GameData::getLastLevel();
}

/// 0 when no task of the type is offered yet.
int DrawDailyTask(LF_TaskType type) {
    const TaskTables& tables = TaskTables::Inst();
    std::vector<int> pool = tables.DailyPool(type);
    // The result of `Find` is used unchecked, so every id in a daily pool needs a row in the
    // tables.
    std::erase_if(pool, [&](int id) { return !IsOffered(*tables.Find(id)); });
    return Common_Expand::randGet(pool);
}

void RefreshDailyTask() {
    // Comparing with >= means that a clock set back to an earlier day does not draw again or clear
    // today's claims.
    if (task_keys::DrawDay.Get() >= M_Functions::GetTodaysDate()) return;
    // Goes from the last slot down, so that the claims still left form an unbroken run from slot 0
    // at every moment and `ClaimedToday` can count them.
    for (int slot = SizeOf(ClaimedToday()) - 1; slot >= 0; --slot) task_keys::ClaimedToday[slot].Set(0);
    for (const LF_TaskDataType counter : EnumValues<LF_TaskDataType>()) task_keys::Today[counter].Delete();
    task_keys::DrawDay.Set(M_Functions::GetTodaysDate());
    for (const LF_TaskType type : {LF_TaskType::Daily_Normal, LF_TaskType::Daily_Hard}) {
        task_keys::DrawnId[type][kDailySlot].Set(DrawDailyTask(type));
    }
}

/// The first task of a chain that is not claimed; the chain's last when all are.
int FirstOpenOfChain(int id) {
    // Ids already visited, which ends the walk if claimed tasks point back at each other, as in 5
    // to 6 to 5.
    std::vector<int> passed;
    while (LF_TaskManager::GetIsTaskComplete(id) && AddUnique(passed, id)) {
        const LF_Task* task = TaskTables::Inst().Find(id);
        if (!task || task->Next_Task == 0) break;
        id = task->Next_Task;
    }
    return id;
}

std::string Describe(const LF_Task_Request& request) {
    const std::string text = LanguageUtil::instance().GetTask(fmt::format("request.{}", request.ID));
    return LanguageUtil::ReplaceParam(text, "value", M_Functions::IntToShortString(request.Count));
}

}  // namespace

std::vector<LF_Task> LF_TaskManager::GetTasks(LF_TaskType type) const {
    const bool isDaily = type == LF_TaskType::Daily_Normal || type == LF_TaskType::Daily_Hard;
    std::vector<int> ids;
    if (isDaily) {
        // Has to come before the drawn id is read, or yesterday's task would be listed on a new
        // day.
        RefreshDailyTask();
        ids = {task_keys::DrawnId[type][kDailySlot].Get()};
    } else if (type != LF_TaskType::Normal) {
        // The lists hold one starting id per chain. They are copied, then each id is replaced by
        // the task where its chain now stands.
        ids = type == LF_TaskType::Growth ? Origin_GrowthTasks : Origin_MedalTasks;
        std::ranges::transform(ids, ids.begin(), FirstOpenOfChain);
    }

    std::vector<LF_Task> tasks;
    for (const int id : ids) {
        std::optional<LF_Task> task = GetTask(id);
        // Drops ids without a row and claimed tasks, so a chain that is claimed to its end
        // disappears. Daily tasks skip the level test because the draw already made it.
        if (task && !GetIsTaskComplete(id) && (isDaily || IsOffered(*task))) tasks.push_back(std::move(*task));
    }
    return tasks;
}

std::optional<LF_Task> LF_TaskManager::GetTask(int id) {
    const LF_Task* row = TaskTables::Inst().Find(id);
    if (!row) return std::nullopt;
    // A copy, so the states and texts filled in below never reach the shared table.
    LF_Task task = *row;
    // A row that asks for nothing keeps the state and rate it has in the table.
    if (task.RequestList.empty()) return task;

    if (GetIsTaskComplete(id)) task.RequestList.clear();
    // The list can be empty here only because the task is claimed. Otherwise the task starts as
    // ready, and a single unmet request takes it back to `Normal`: with 5 of 5 and 2 of 3 it is
    // not ready.
    task.State = task.RequestList.empty() ? LF_Task_State::Complete : LF_Task_State::ClaimReady;
    for (LF_Task_Request& request : task.RequestList) {
        request.Describe = Describe(request);
        request.isComplete = GetTaskData(request.DataType, task.isDaily) >= request.Count;
        if (!request.isComplete) task.State = LF_Task_State::Normal;
    }
    // Applies to claimed tasks as well as to those ready to claim.
    if (task.State != LF_Task_State::Normal) task.ExecutionRate = 100;
    return task;
}

bool LF_TaskManager::GetIsTaskComplete(int id) {
    if (id < kFirstDailyId || id > kLastDailyId) return task_keys::Claimed[id].Get();
    return Contains(ClaimedToday(), id);
}

void LF_TaskManager::SetTaskComplete(int id, bool isDaily) {
    if (!isDaily) return task_keys::Claimed[id].Set(true);
    // The number of claims is also the first free slot: after two claims the third goes into slot
    // 2. The id has to be at least 10000, or `ClaimedToday` would stop at it.
    task_keys::ClaimedToday[SizeOf(ClaimedToday())].Set(id);
}

}  // namespace quintaro
