#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// What the level screen asks of the rooms above it. Get it with `PerRun`.
struct LevelScreenSignals {
    /// The level is won and the display has left: bring on the victory hero.
    Signal<> victoryWanted;
    /// The bonus phase is over: play the hero's show and run the callback when the won popup is due.
    Signal<Callback> victoryShow;
};

}  // namespace quintaro
