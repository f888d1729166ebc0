#pragma once

#include "core/events/flight_targets.h"
#include "core/tasks/task_data_type.h"

namespace quintaro {

/// Progress that a won level brought, waiting to be shown as a flight on the map.
struct AddFlyProcessData {
    /// The counter whose count it carries; `PlayTimes` for a fixed step of 1.
    LF_TaskDataType _type = LF_TaskDataType::PlayTimes;
    int _addCount = 0;
    /// The target's value before the level.
    int _startCount = 0;
    FlyTarget _target;
    /// False for a step on an event's ladder.
    bool _isAdd = false;
};

}  // namespace quintaro
