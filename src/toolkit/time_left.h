#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Writes an offer's time left into `label` at once and then every second, as hours, minutes and seconds, and ends as
/// soon as none is left. It belongs to the routine that awaits it.
Routine ShowTimeLeft(Ref<Text> label, int (*secondsLeft)());

/// Waits until the whole second of the wall clock turns, so that countdowns of one wait that are shown in two places
/// move in the same frame and read the same second.
Routine UntilTheWallSecondTurns();

}  // namespace quintaro
