#include "core/util/time_locks.h"

#include <map>
#include <string>

#include "engine/base/per_run.h"
#include "engine/base/time.h"

namespace quintaro::Common_Expand {
namespace {

/// Real time advances in whole frames; this keeps rounding from holding a lock for one frame more.
constexpr double kRoundingSlack = 1e-4;

struct TimeLocks {
    std::map<std::string, double, std::less<>> takenAt;
};

}  // namespace

bool isTimeLock(std::string_view name, float lockTime) {
    auto& takenAt = PerRun<TimeLocks>().takenAt;
    const auto lock = takenAt.find(name);
    if (lock == takenAt.end()) {
        takenAt.emplace(name, Time::Real());
        return false;
    }
    if (Time::Real() - lock->second + kRoundingSlack < lockTime) return true;
    lock->second = Time::Real();
    return false;
}

void ResetTimeLock(std::string_view name) {
    auto& takenAt = PerRun<TimeLocks>().takenAt;
    if (const auto lock = takenAt.find(name); lock != takenAt.end()) lock->second = Time::Real();
}

}  // namespace quintaro::Common_Expand
