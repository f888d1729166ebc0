#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/events/level_events.h"
#include "core/text/language_text.h"

/// What the kinds share when they answer a level: flights queued onto the map, and the lines of the panels.
namespace quintaro::EventFlights {

/// A step of 1 on a ladder, or onto a button that counts steps.
void QueueStep(FlyTarget target, int start = 0, bool isAdd = false);
/// A counted collection; nothing for a count of 0. One with an icon may be doubled by a choice card.
void QueueCollection(LevelWin& win, const AddFlyProcessData& flight, std::string_view icon = {});

/// What the level being played has gathered on `counter` for an event with `secondsLeft` to run: kept at a win, lost
/// by leaving; 0 when the event is not running. Read it before the level's counters are pushed.
int CountWhile(int secondsLeft, LF_TaskDataType counter);

/// A line with the count; nothing for a count of 0.
void AddCount(std::vector<EventLine>& lines, std::string_view icon, int count);
void AddName(std::vector<EventLine>& lines, std::string_view icon, LanguageText name, bool isLadder = false);

}  // namespace quintaro::EventFlights
