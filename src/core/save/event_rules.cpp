/*
 * Gates timed events by player level, turns a start day into seconds left, and announces starts to
 * analytics and signal listeners.
 */
#include "core/save/event_rules.h"

#include <cstdint>

#include "core/events/activity_config.h"
#include "core/save/progress.h"
#include "core/save/signals.h"
#include "core/save/solo_event.h"
#include "core/util/wall_clock.h"

namespace quintaro::M_GameData {

bool IsActivityUnlocked(ActivityName kind) {
    const ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(kind);
    return info && getLastLevel() >= info->unlockLevel;
}

int SecondsLeftOfDailyEvent(ActivityName kind, int startDay) {
    // Also keeps a null info from the dereference below.
    if (!IsActivityUnlocked(kind)) return 0;
    // Whole days only: a duration of 60 hours counts as 2.
    const auto days = static_cast<std::int64_t>(Activity_Config::Inst().GetActivityInfo(kind)->duration / kHoursPerDay);
    return M_Functions::SecondsLeftInWindow((startDay + days) * kSecondsPerDay, days * kSecondsPerDay);
}

void AnnounceActivity(ActivityName kind) {
    ReportActivityStart(EnumName(kind));
    Signals().activityStarted(kind);
}

}  // namespace quintaro::M_GameData
