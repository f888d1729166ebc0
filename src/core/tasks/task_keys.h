#pragma once

#include "core/save/saved_key.h"

/// The saved keys of the task counter and the daily tasks.
namespace quintaro::task_keys {

/// The totals, by the counter's name.
inline constexpr SavedInt AllTime{"TaskData_"};
inline constexpr SavedInt Today{"TaskData_Daily_"};

/// The day of the last draw, and the drawn ids by task type and slot.
inline constexpr SavedDay DrawDay{"todaysDate"};
inline constexpr SavedInt DrawnId{"ID_"};

/// By the id of a growth or medal task.
inline constexpr SavedFlag Claimed{"Task_"};
/// The ids of the daily tasks claimed today, packed from slot 0.
inline constexpr SavedInt ClaimedToday{"Task_Daily_"};

}  // namespace quintaro::task_keys
