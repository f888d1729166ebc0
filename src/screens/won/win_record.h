#pragma once

#include <optional>
#include <vector>

#include "core/events/level_events.h"

namespace quintaro {

/// What a win changed.
struct WinRecord {
    struct Bowl {
        int stage;
        /// False when it stood at the top already.
        bool raised;
    };

    int level = 0;
    int stars = 0;
    /// The win opened a level.
    bool _isNewLevel = false;
    bool isInGoldPig = false;
    /// The stage of an event's skill bowl that the popup shows.
    std::optional<Bowl> bowl;
    std::vector<DouleCollectData> _douleCollectDatas;
};

/// Saves the win of the level being played: stars, the next level, streaks, events, task counters and the golden pig.
/// It reports it, and queues the flights that the map will show. Call it once.
WinRecord RecordWin();

/// The stars of this win that fill the golden pig; 0 when the pig is full or not on offer.
int GoldenPigGain();

/// Draws the day's tasks if that is due, so that the level's counts go towards them.
void RefreshTasks();

/// Points the map at the level after the won one, and has a newly opened level revealed there.
void PointMapAtNextLevel(const WinRecord& win);

/// Closes the curtain and loads the map, or the level again; then uploads the progress.
void LeaveWonLevel(bool isReplay);

}  // namespace quintaro
