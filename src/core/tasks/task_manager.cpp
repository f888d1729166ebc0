/*
 * Collects a level's counts in a buffer and, when the level ends, either carries them into the
 * saved totals or drops them. `AddData` and `SetData` fill the buffer; `PushData` tells the events
 * first, then saves, then clears it. `AddDataForce` goes around the buffer and writes the saved
 * totals at once, so discarding a level does not undo it. The flights for the map are kept in a
 * separate queue, which `PushData` leaves alone.
 */
#include "core/tasks/task_manager.h"

#include <algorithm>

#include "core/events/level_events.h"
#include "core/tasks/task_keys.h"
#include "core/util/lookups.h"
#include "core/util/wall_clock.h"
#include "engine/base/per_run.h"

namespace quintaro {
namespace {

using enum LF_TaskDataType;

/// The counters whose totals are records, not sums.
constexpr std::array kRecords{Collect_Oneshot_Item_All, Combo, CollectStar, LevelPass};

size_t SlotOf(LF_TaskDataType type) {
    return static_cast<size_t>(type);
}

}  // namespace

LF_TaskManager& LF_TaskManager::GetInstance() {
    return PerRun<LF_TaskManager>();
}

LF_TaskManager::LF_TaskManager() : todaysDay(M_Functions::GetTodaysDate()) {}

void LF_TaskManager::AddData(LF_TaskDataType type, int count, bool isHarvestValid) {
    if (Counts(isHarvestValid)) _TaskData_Buffer.at(SlotOf(type)) += count;
}

// Keeps the highest value reported: 4, then 7, then 5 leaves 7.
void LF_TaskManager::SetData(LF_TaskDataType type, int count, bool isHarvestValid) {
    int& counter = _TaskData_Buffer.at(SlotOf(type));
    if (Counts(isHarvestValid)) counter = std::max(counter, count);
}

void LF_TaskManager::AddDataForce(LF_TaskDataType type, int count) {
    _TaskData_DataChange.at(SlotOf(type)) += count;
    task_keys::AllTime[type].Add(count);
    task_keys::Today[type].Add(count);
}

void LF_TaskManager::PushData(bool isAdd) {
    if (isAdd) {
        PushToEvents();
        PushToTotals();
    }
    ResetDataBuffer();
}

void LF_TaskManager::PushToEvents() const {
    // The signal carries no counts. The buffer is still full at this point, as `PushData` clears
    // it last.
    LevelEvents().countsPushed();
}

void LF_TaskManager::PushToTotals() {
    for (const LF_TaskDataType type : EnumValues<LF_TaskDataType>()) {
        const int count = TaskData_Buffer(type);
        if (!Contains(kRecords, type)) {
            AddDataForce(type, count);
            continue;
        }
        _TaskData_DataChange[SlotOf(type)] += count;
        // Each total is compared on its own: with 9 saved for all time and 0 for today, a count of
        // 5 raises only today's.
        for (const auto& total : {task_keys::AllTime[type], task_keys::Today[type]}) {
            if (total.Get() < count) total.Set(count);
        }
    }
}

int LF_TaskManager::GetTaskData(LF_TaskDataType type, bool isDaily) {
    return (isDaily ? task_keys::Today : task_keys::AllTime)[type].Get();
}

int LF_TaskManager::GetTaskDataChange(LF_TaskDataType type, bool isDaily) const {
    return isDaily && todaysDay != M_Functions::GetTodaysDate() ? 0 : _TaskData_DataChange.at(SlotOf(type));
}

void LF_TaskManager::addAddFlyProcessCount(const AddFlyProcessData& data) {
    using enum LF_FlyItemType;
    if (data._isAdd && data._target == GoldPig) {
        const auto pig = std::ranges::find(_addFlyProcessDatas, FlyTarget(GoldPig), &AddFlyProcessData::_target);
        // With no pig flight queued, the gain is dropped.
        if (pig != _addFlyProcessDatas.end()) pig->_addCount += data._addCount;
        return;
    }
    for (AddFlyProcessData& flight : _addFlyProcessDatas) {
        if (flight._target == GoldPig || flight._type != data._type) continue;
        // A flight of 10 given 10 more becomes 20 when `_isAdd` is set; otherwise the new count
        // replaces the old one and no gain is announced.
        flight._addCount = data._isAdd ? flight._addCount + data._addCount : data._addCount;
        if (data._isAdd) LevelEvents().gainAdded(flight._target, data._addCount);
    }
}

}  // namespace quintaro
