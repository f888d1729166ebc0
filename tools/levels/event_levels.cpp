/*
 * Walks the events' configuration and gives each level of each set a file number and an id. Folder
 * and number name the file on disk, while the id serves to find the level in the list again. An
 * event without a map folder adds nothing.
 */
#include "event_levels.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events/activity_config.h"
#include "core/save/progress.h"
#include "engine/base/errors.h"
#include "support/game.h"

namespace quintaro::levels {

using M_GameData::kLastWorldLevel;
using M_GameData::kLevelsPerEvent;

std::filesystem::path EventLevel::Path() const {
    return fmt::format("assets/LevelRes/Maps/{}/{}.txt", folder, number);
}

std::string EventLevel::Name() const {
    return fmt::format("{}/{}", folder, number);
}

std::vector<EventLevel> EventLevels() {
    // The configuration is read as the game reads it.
    Game game;
    game.StartServices();
    std::vector<EventLevel> levels;
    for (const ActivityGroup& group : Activity_Config::Inst().activityGroups) {
        for (const ActivityInfo& info : group.activityInfos) {
            if (info.mapFloderName.empty()) continue;
            for (int set = 0; set < std::max(info.mapGroupNum, 1); ++set) {
                for (int level = 1; level <= info.totalLevel; ++level) {
                    // Sets are kLastWorldLevel apart: level 3 has number kLastWorldLevel + 3 in
                    // the first set and 2 * kLastWorldLevel + 3 in the second.
                    const int number = (set + 1) * kLastWorldLevel + level;
                    const int id = (static_cast<int>(info.name) + 1) * kLevelsPerEvent + number;
                    levels.push_back({info.mapFloderName, number, id});
                }
            }
        }
    }
    return levels;
}

const EventLevel& EventLevelOf(const std::vector<EventLevel>& levels, int id) {
    // The answer refers into the caller's list, which has to outlive it.
    const auto level = std::ranges::find(levels, id, &EventLevel::id);
    if (level == levels.end()) Fail("{} is no event's level", id);
    return *level;
}

}  // namespace quintaro::levels
