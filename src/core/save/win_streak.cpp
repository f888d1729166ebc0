/*
 * Puts the saved numbers of the two win events within their upper bounds and reports when an event
 * starts or completes. The events finish at different points: the streak when its last step is
 * stored, the count of wins when its last box is claimed. Gifts for the next level are looked up
 * in the running event's config by the saved reward step, so the saved state holds an index and
 * not the gifts themselves.
 */
#include "core/save/win_streak.h"

#include <algorithm>

#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/run_state.h"
#include "core/save/solo_event.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"

namespace quintaro::M_GameData {
namespace {

constexpr int kStreakSteps = 4;
constexpr int kMostWinsCounted = 20;
// Has to equal the highest step of `TotalWinRewardStep`, which needs 20 wins, the same number at
// which the saved count stops.
constexpr int kLastTotalWinBox = 2;

}  // namespace

void SetActivityEnergyIndex(int index) {
    // A negative index clears the event, so it is stored without reporting a start.
    if (index >= 0) ReportActivityStart(EnumName(static_cast<ActivityEnergyName>(index)));
    keys::CurrentActivityEnergyIndex.Set(index);
}

int GetActivityEnergyCountdown() {
    const ActivityInfo* event = Activity_Config::Inst().CurrentEnergyActivity();
    // Without a running event the window is 0 seconds long; a duration of 24 hours gives 86400.
    const auto length = static_cast<std::int64_t>(event ? event->duration * kSecondsPerHour : 0);
    return M_Functions::SecondsLeftInWindow(GetActivityEnergyEndTimeStamp(), length);
}

bool GetIsOpenActvivtyEnergyPopup() {
    return State().isOpenActvivtyEnergyPopup;
}

void SetIsOpenActvivtyEnergyPopup(bool open) {
    State().isOpenActvivtyEnergyPopup = open;
}

void SetActivityEnergyOneWinCurLv(int step) {
    if (step == kStreakSteps) {
        FinishActivityOnce(ActivityName::OneWin);
        ReportActivityComplete(EnumName(ActivityEnergyName::OneWin));
    }
    keys::ActivityEnergyOneWinCurLv.Set(std::min(step, kStreakSteps));
}

void SetActivityEnergyOneWinGetReward(int step) {
    // Reward steps are indices 0 to 3, so a 4 is stored as 3. There is no lower bound, which lets
    // -1 through as none.
    keys::ActivityEnergyOneWinGetReward.Set(std::min(step, kStreakSteps - 1));
}

bool GetIsHaveMapsActivtyEnergyReward() {
    return GetIsInActivityEnergy() && GetActivityEnergyIndex() == static_cast<int>(ActivityEnergyName::OneWin) &&
           GetActivityEnergyOneWinGetReward() >= 0;
}

std::vector<ActivityReward> GetMapsActivtyEnergyReward() {
    const ActivityInfo* event = Activity_Config::Inst().CurrentEnergyActivity();
    if (!event) return {};
    const auto& steps = event->rewardGroups;
    const int step = GetActivityEnergyOneWinGetReward();
    // Covers both -1 and a step beyond the groups that the config holds.
    if (step < 0 || step >= SizeOf(steps)) return {};
    return steps[step].rewardPairGroup;
}

void SetActivityEnergyTotalWinCurLv(int wins) {
    keys::ActivityEnergyTotalWinCurLv.Set(std::min(wins, kMostWinsCounted));
}

void ClaimTotalWinBox() {
    SetActivityEnergyTakePrize(false);
    // 8 to 19 wins give step 1 and stop here with the prize flag cleared; 20 wins give 2 and go on
    // to finish the event.
    if (TotalWinRewardStep(GetActivityEnergyTotalWinCurLv()) != kLastTotalWinBox) return;
    ReportActivityComplete(EnumName(ActivityEnergyName::TotalWin));
    FinishActivityOnce(ActivityName::TotalWin);
    SetActivityEnergyTotalWinComplete(true);
}

}  // namespace quintaro::M_GameData
