/*
 * Steps the saved state of a solo event on a win, a loss or a new run. It holds nothing itself:
 * the functions read and write the activity values of M_GameData.
 */
#include "core/events/solo_rules.h"

#include "core/events/activity_config.h"
#include "core/save/solo_event.h"
#include "engine/base/lists.h"

namespace quintaro::SoloRules {

using namespace M_GameData;

bool IsPlayingEventLevel() {
    return GetIsInActivity() && GetActivityLevel() >= 1;
}

void RecordWin() {
    const auto event = static_cast<ActivityName>(GetActivityIndex());
    if (event == ActivityName::RichMan) {
        SetActivityWin(true);
        keys::CompleteLastLevel_RichMan.Set(true);
    }
    const ActivityInfo* info = Activity_Config::Inst().CurrentSoloActivity();
    // RichMan leaves here with its win recorded and its level unmoved.
    if (!info || (event != ActivityName::Ice && event != ActivityName::Pearl)) return;
    const int next = GetActivityNextRewardIndex();
    // Compared with the level just won, so it must precede the step up: a win at level 3 with the
    // next reward at 3 earns the prize, then stores 4.
    if (next < SizeOf(info->rewardGroups) && info->rewardGroups[next].RewardLevel == GetActivityLevel()) {
        SetActivityTakePrize(true);
    }
    SetActivityLevel(GetActivityLevel() + 1);
    SetActivityWin(true);
}

bool RecordLoss() {
    if (!GetIsInActivity() || GetActivityLevel() <= 1) return false;
    SetActivityWin(false);
    return true;
}

void LeaveEventLevelsAtStart() {
    if (M_GameData::GetActivityIndex() != static_cast<int>(ActivityName::Challenge)) M_GameData::SetIsInActivity(false);
}

}  // namespace quintaro::SoloRules
