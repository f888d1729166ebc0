#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/events/activity_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One reward step of an event.
struct ActivityRewardGroup {
    /// How many of the candidates are handed out.
    int RewardCount = 0;
    /// The event level or progress count that earns the step.
    int RewardLevel = 0;
    std::vector<ActivityReward> rewardPairGroup;

    void Bind(Binder& bind);
};

struct ActivityInfo {
    ActivityName name = ActivityName::Empty;
    /// The weight in the daily draw.
    int power = 0;
    int unlockLevel = 0;
    /// In hours.
    float duration = 0;
    /// Lives that the player has no room for become boosters.
    bool isReplaceHeart = false;
    std::vector<ActivityRewardGroup> rewardGroups;
    int totalLevel = 0;
    /// The folder of a solo event's levels, and how many sets of levels it rotates through.
    std::string mapFloderName;
    int mapGroupNum = 1;
    Picture calendarNormalIcon;
    bool bShowInMonth = true;

    void Bind(Binder& bind);
};

struct ActivityGroup {
    ActivityGroupType groupType = ActivityGroupType::Totalize;
    std::vector<ActivityInfo> activityInfos;

    void Bind(Binder& bind);
};

/// The description of every timed event, read once a run from "LevelRes/Activity_Config". An info keeps its address
/// for the whole run.
struct Activity_Config {
    /// Throws "no Activity_Config pfb" when the file is missing.
    static Activity_Config& Inst();
    void Bind(Binder& bind);

    /// Empty when there is no such group.
    std::span<ActivityInfo> GetActivityGroup(ActivityGroupType type);
    /// Null when no group holds the kind.
    ActivityInfo* GetActivityInfo(ActivityName name);
    ActivityInfo* GetLilySale() { return GetActivityInfo(ActivityName::LilySale); }
    /// The solo event of the saved index; null when none has been started.
    ActivityInfo* CurrentSoloActivity();
    /// The win-streak event of the saved index; null when none has been started.
    ActivityInfo* CurrentEnergyActivity();

    /// The rewards of a step, drawn from its candidates; none past the last step. Lives that are replaced by boosters
    /// stay replaced for the rest of the run.
    std::vector<ActivityReward> GetRewards(ActivityName name, int step);
    static std::vector<ActivityReward> GetRewards(ActivityInfo& info, int step);
    bool IsRewardLevel(ActivityName name, int level);

    /// How many events may run after the day's draw, and the weight of each count.
    std::vector<int> activityRefreshCount{1, 2};
    std::vector<int> activityRefreshCountPower{8, 2};
    std::vector<ActivityGroup> activityGroups;
};

}  // namespace quintaro
