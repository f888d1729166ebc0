#pragma once

#include <filesystem>
#include <vector>

#include "plan.h"
#include "trial.h"

namespace quintaro::levels {

/// What the command line asked for.
struct Request {
    Plan plan;
    std::vector<int> levels;
    int jobs = 1;
    /// For each level; 0 for the command's own number.
    int games = 0;
    /// Leave out the levels that the command's table has already.
    bool resume = false;
    /// Tuning gives up a composed level's present layout.
    bool newLayout = false;
    /// The series that rating plays, into its own table.
    Series series = Series::Rating;
    std::filesystem::path folder = "build/level-shots";
    /// The rows of each series' table that `check` replays. Replaying every row would take as long as rating, so a few
    /// stand for the rest: rows that the game no longer reproduces come in numbers after a change to its rules, as a
    /// refill did to hundreds of levels.
    int replays = 3;
    /// The events' levels (their game numbers, as in `EventLevel::id`) rather than the map's, or beside them.
    std::vector<int> eventLevels;
};

// Each answers the number of levels that failed. docs/levels.md says what they do.
int ComposeLevels(const Request& request);
int TuneLevels(const Request& request);
int RateLevels(const Request& request);
int CheckLevels(const Request& request);
int PlayLevels(const Request& request);
int ShootLevels(const Request& request);
int ReportRates(const Request& request);

}  // namespace quintaro::levels
