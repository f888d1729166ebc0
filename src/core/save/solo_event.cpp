/*
 * Records which solo event is current, measures its time against a stored end stamp, and sends
 * start and completion reports through the design signal.
 */
#include "core/save/solo_event.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/events/activity_config.h"
#include "core/save/signals.h"
#include "core/util/analytics_names.h"
#include "core/util/wall_clock.h"

namespace quintaro::M_GameData {

void SetActivityIndex(int index) {
    // A negative index means no event: it is stored without a start report.
    if (index >= 0) ReportActivityStart(EnumName(static_cast<ActivityName>(index)));
    keys::CurrentActivityIndex.Set(index);
}

int GetActivityCountdown() {
    const ActivityInfo* event = Activity_Config::Inst().CurrentSoloActivity();
    const auto length = static_cast<std::int64_t>(event ? event->duration * kSecondsPerHour : 0);
    return M_Functions::SecondsLeftInWindow(GetActivityEndTimeStamp(), length);
}

std::int64_t GetActivityCountdownLong() {
    return GetActivityEndTimeStamp() - M_Functions::GetTimeStampToInt64();
}

void CheatingInTesting() {
    const std::int64_t now = M_Functions::GetTimeStampToInt64();
    if (now >= getActivityChallengeStartTime()) return;
    // Moving the start to now makes the next call return early, unless the clock goes back again.
    setActivityChallengeStartTime(now);
    SetIsInActivity(false);
    SetActivityWin(false);
    SetActivityIsEnd(1);
    const ActivityInfo* event = Activity_Config::Inst().CurrentSoloActivity();
    const auto duration = static_cast<std::int64_t>(event ? event->duration * kSecondsPerHour : 0);
    // The end counts from the top of the current hour: at stamp 7500, a one-hour event gives 7500
    // - 300 + 3600 = 10800.
    SetActivityEndTimeStamp(now - now % kSecondsPerHour + duration);
}

void ReportActivityStart(std::string_view name) {
    Signals().designEvent(fmt::format("{}{}:Start", M_Functions::Event_Count_Activity, name));
}

void ReportActivityComplete(std::string_view name) {
    Signals().designEvent(fmt::format("{}{}:Complete", M_Functions::Event_Count_Activity, name));
}

}  // namespace quintaro::M_GameData
