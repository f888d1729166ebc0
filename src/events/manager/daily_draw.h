#pragma once

#include "events/kinds/event_kind.h"

/// The daily event draw: it settles the monthly special events, checks whether the solo and the win-streak events
/// still run, brings every event button up to date and counts the running events; then, once a local day, it tops
/// the number of running events up to a number drawn from the configuration, on a day later than the last drawn (a
/// clock turned back draws no day twice). It may be called again from within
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
/// The rotation of the kinds with windows of their own (`EventKind::restart`), and their buttons.
void RefreshSpecialActivity();
/// Whether any kind's window of its own has time left (`EventKind::windowLeft`).
bool bHasSprcialActivity();
/// Shows or hides the buttons of the kinds that refresh after the ladders, and answers how many of them run.
int RefreshKindButtons();
/// Whether a kind that runs from a start day may start again: its days have passed and the furthest level, `last`,
/// unlocks it.
bool IsDue(const ActivityInfo& info, int startDay, int last, int today);
/// The place in the draw of a kind that runs from the day `kStartDay` gives: `kPlace` once it is due, else none.
template <int (*kStartDay)(), EventKind::DrawPlace kPlace = EventKind::DrawPlace::Candidate>
EventKind::DrawPlace WhenDue(const ActivityInfo& info, int last, int today) {
    return IsDue(info, kStartDay(), last, today) ? kPlace : EventKind::DrawPlace::None;
}

}  // namespace quintaro::EventDraw
