#pragma once

#include <string_view>

/// Named locks against double taps and repeated sounds. They run on real time and share one space of names.
namespace quintaro::Common_Expand {

/// True while the lock is held. Otherwise takes the lock and answers false: the caller may go ahead.
bool isTimeLock(std::string_view name, float lockTime);
/// Restarts a lock that has been taken before; ignores any other name.
void ResetTimeLock(std::string_view name);

}  // namespace quintaro::Common_Expand
