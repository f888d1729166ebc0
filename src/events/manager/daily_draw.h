#pragma once

/// The daily event draw: it settles the monthly special events, checks whether the solo and the win-streak events
/// still run, brings every event button up to date and counts the running events; then, once a local day, it tops
/// the number of running events up to a number drawn from the configuration. It may be called again from within
/// itself (an ended countdown asks for it while the buttons are set up).
namespace quintaro::EventDraw {

void RefreshAllActivityNew();
/// Whether the solo event still runs; also answers a return from one of its levels.
bool UpdateActivity();
/// Whether the win-streak event still runs.
bool UpdateActivityEnergy();
/// The play button of the win-streak popups: the reveal of a level just opened, or else the start popup of the
/// furthest level.
void ActivityEnergyPlay();
/// The rotation of the monthly special events, and their buttons.
void RefreshSpecialActivity();
/// Whether any of Valentine's week, the watering tree, the flower bed and Double Sweet has time left.
bool bHasSprcialActivity();

}  // namespace quintaro::EventDraw
