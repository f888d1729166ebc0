#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The levels of the timed events that play a ladder or a board of their own levels.

namespace quintaro::levels {

inline constexpr const char* kEventRatesFile = "docs/event-level-win-rates.txt";

struct EventLevel {
    /// The event's folder under assets/LevelRes/Maps.
    std::string folder;
    /// The file's number, which carries the set of levels it belongs to.
    int number = 0;
    /// The number the game gives the level while the event runs: it carries the event too, so it is unique.
    int id = 0;

    std::filesystem::path Path() const;
    std::string Name() const;
};

/// Every level file that the events' configuration can ask for, in the order of the events and their sets.
std::vector<EventLevel> EventLevels();
/// Throws for an id that is no event's level.
const EventLevel& EventLevelOf(const std::vector<EventLevel>& levels, int id);

}  // namespace quintaro::levels
