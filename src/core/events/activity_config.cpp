/*
 * Looks up timed events in the shared settings of the run and works out the rewards of their
 * steps. Lookups return pointers and spans into those settings, not copies, so a change made
 * through them is seen by each later caller. GetRewards relies on this when it turns lives into
 * boosters, while the rewards it returns are copies.
 */
#include "core/events/activity_config.h"

#include <algorithm>

#include "core/save/lives.h"
#include "core/save/solo_event.h"
#include "core/save/win_streak.h"
#include "core/util/chance.h"
#include "core/util/settings_file.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace quintaro {
namespace {

bool LivesAreFull() {
    constexpr int kFullLives = 5;
    return M_GameData::getHeart() >= kFullLives || M_GameData::IsLifeUnlimited();
}

/// Draws rewards of different types, and no lives for a player who is full, as long as the candidates allow it.
std::vector<ActivityReward> DrawRewards(ActivityRewardGroup& step, bool livesAreFull, bool replaceLives) {
    // Pointers to the configured candidates, so that drawing can remove entries from this list
    // without touching the settings.
    std::vector<ActivityReward*> candidates;
    for (ActivityReward& candidate : step.rewardPairGroup) candidates.push_back(&candidate);

    std::vector<ActivityReward> drawn;
    while (SizeOf(drawn) < step.RewardCount) {
        // Must be worked out before the pick is erased. A candidate is passed over only while more
        // are left than are still needed, so the list can't run dry. With 4 candidates for 3
        // rewards, one may be skipped; then 3 are left for 3, and each of them is taken, even a
        // repeat or lives.
        const bool canSpareOne = SizeOf(candidates) > step.RewardCount - SizeOf(drawn);
        const auto pick = candidates.begin() + M_Functions::RandomInt(SizeOf(candidates));
        ActivityReward& reward = **pick;
        candidates.erase(pick);

        if (reward.type == ActivityRewardType::Heart && livesAreFull) {
            // Writes through to the settings, which is why the replacement lasts. The new type
            // also goes through the repeat test below.
            if (replaceLives) reward.type = ActivityRewardType::Lollipop;
            if (!replaceLives && canSpareOne) continue;
        }
        const bool isRepeat = std::ranges::find(drawn, reward.type, &ActivityReward::type) != drawn.end();
        if (!isRepeat || !canSpareOne) drawn.push_back(reward);
    }
    return drawn;
}

}  // namespace

Activity_Config& Activity_Config::Inst() {
    return SettingsOfRun<Activity_Config>("LevelRes/Activity_Config");
}

std::span<ActivityInfo> Activity_Config::GetActivityGroup(ActivityGroupType type) {
    // The first group of the type wins; a second one of the same type would not be reached here.
    const auto group = std::ranges::find(activityGroups, type, &ActivityGroup::groupType);
    if (group == activityGroups.end()) return {};
    return group->activityInfos;
}

ActivityInfo* Activity_Config::GetActivityInfo(ActivityName name) {
    for (ActivityGroup& group : activityGroups) {
        const auto info = std::ranges::find(group.activityInfos, name, &ActivityInfo::name);
        if (info != group.activityInfos.end()) return &*info;
    }
    return nullptr;
}

ActivityInfo* Activity_Config::CurrentSoloActivity() {
    const std::span<ActivityInfo> solo = GetActivityGroup(ActivityGroupType::Solo);
    // The saved index is a place in the group, so reordering the solo events in the settings
    // changes which event a saved game means. An index outside the group gives null.
    const int index = M_GameData::GetActivityIndex();
    return index >= 0 && index < SizeOf(solo) ? &solo[index] : nullptr;
}

ActivityInfo* Activity_Config::CurrentEnergyActivity() {
    const std::span<ActivityInfo> streaks = GetActivityGroup(ActivityGroupType::Energy);
    // Also a place in its group, as ActivityEnergyName describes.
    const int index = M_GameData::GetActivityEnergyIndex();
    return index >= 0 && index < SizeOf(streaks) ? &streaks[index] : nullptr;
}

std::vector<ActivityReward> Activity_Config::GetRewards(ActivityName name, int step) {
    ActivityInfo* info = GetActivityInfo(name);
    return info ? GetRewards(*info, step) : std::vector<ActivityReward>();
}

std::vector<ActivityReward> Activity_Config::GetRewards(ActivityInfo& info, int step) {
    if (step < 0 || step >= SizeOf(info.rewardGroups)) return {};
    ActivityRewardGroup& group = info.rewardGroups[step];
    const bool livesAreFull = LivesAreFull();
    // DrawRewards needs more candidates than rewards. Its picks are random, so a caller that shows
    // rewards and grants them later has to keep the result instead of asking again.
    if (group.RewardCount < SizeOf(group.rewardPairGroup)) return DrawRewards(group, livesAreFull, info.isReplaceHeart);

    // With too few candidates the step still pays out, handing over all there are.
    if (group.RewardCount > SizeOf(group.rewardPairGroup)) {
        Log::Warning("Reward step {} of {} has too few candidates", step, EnumName(info.name));
    }
    // Without isReplaceHeart, lives stay in the result even for a full player, since there is no
    // spare candidate to take instead.
    if (info.isReplaceHeart && livesAreFull) {
        for (ActivityReward& reward : group.rewardPairGroup) {
            if (reward.type == ActivityRewardType::Heart) reward.type = ActivityRewardType::Lollipop;
        }
    }
    return group.rewardPairGroup;
}

bool Activity_Config::IsRewardLevel(ActivityName name, int level) {
    const ActivityInfo* info = GetActivityInfo(name);
    // An unknown event has no reward levels, so the answer is false.
    return info && std::ranges::count(info->rewardGroups, level, &ActivityRewardGroup::RewardLevel) > 0;
}

void ActivityReward::Bind(Binder& bind) {
    bind.Field("type", type);
    bind.Field("number", number);
}

void ActivityRewardGroup::Bind(Binder& bind) {
    bind.Field("RewardCount", RewardCount);
    bind.Field("RewardLevel", RewardLevel);
    bind.Field("rewardPairGroup", rewardPairGroup);
}

void ActivityInfo::Bind(Binder& bind) {
    bind.Field("name", name);
    bind.Field("power", power);
    bind.Field("unlockLevel", unlockLevel);
    bind.Field("duration", duration);
    bind.Field("isReplaceHeart", isReplaceHeart);
    bind.Field("rewardGroups", rewardGroups);
    bind.Field("totalLevel", totalLevel);
    bind.Field("mapFloderName", mapFloderName);
    bind.Field("mapGroupNum", mapGroupNum);
    bind.Field("calendarNormalIcon", calendarNormalIcon);
    bind.Field("bShowInMonth", bShowInMonth);
}

void ActivityGroup::Bind(Binder& bind) {
    bind.Field("groupType", groupType);
    bind.Field("activityInfos", activityInfos);
}

void Activity_Config::Bind(Binder& bind) {
    // The two lists are read side by side: with the defaults, a count of 1 has weight 8 and a
    // count of 2 has weight 2.
    bind.Field("activityRefreshCount", activityRefreshCount);
    bind.Field("activityRefreshCountPower", activityRefreshCountPower);
    bind.Field("activityGroups", activityGroups);
}

}  // namespace quintaro
