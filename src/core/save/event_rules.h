#pragma once

#include "core/events/activity_types.h"

/// What the saved states of the timed events have in common.
namespace quintaro::M_GameData {

/// Whether the kind is configured and the player has reached its level.
bool IsActivityUnlocked(ActivityName kind);
/// The seconds left of an event that began on `startDay` and ends at a midnight: 0 when it is over or locked, and never
/// more than its days hold, also while the clock stands before its start.
int SecondsLeftOfDailyEvent(ActivityName kind, int startDay);
/// Tells analytics and the map that the daily draw has started the kind.
void AnnounceActivity(ActivityName kind);

}  // namespace quintaro::M_GameData
