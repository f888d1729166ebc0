#pragma once

#include <optional>

#include "core/events/activity_types.h"
#include "core/tasks/task_data_type.h"

/// What the level being played has gathered for the running events: kept at a win, lost by leaving. A count is 0 when
/// its event is not running. Read them before the level's counters are pushed.
namespace quintaro::EventProgress {

int Watering();
int Fertilizer();
int CandyBoom();
int DeliciousCandy();
/// The counter that the present stage of Delicious Candy collects.
LF_TaskDataType DeliciousCandyCounter();

/// Whether winning `level` earns a lucky egg.
bool EarnsLuckyEgg(int level);
/// Whether Double Sweet runs and `level` is the one that moves its stage.
bool CountsForDoubleSweet(int level);
/// The win-streak event of the day, whether or not the player has joined it.
ActivityEnergyName StreakEvent();
/// The step from which a win has just raised the player's streak; nothing when it has not.
std::optional<int> StreakRaisedFrom();

}  // namespace quintaro::EventProgress
