#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quintaro {

/// Tells the maker's SDK that the video button of that place was pressed.
void ReportVideoButtonClick(std::string_view place);

/// Plays a rewarded video. The reward comes when it ends or, on Android, once it has run for the tuned delay,
/// whichever is first; it comes at most once, and neither after an early dismissal nor when `owner` is gone.
void WatchVideoFor(Owner owner, std::string_view place, Callback reward);

}  // namespace quintaro
