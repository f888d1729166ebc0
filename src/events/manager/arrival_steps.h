#pragma once

#include "core/events/activity_types.h"
#include "map/arrival_chain.h"

/// How the event popups hand the arrival chain on when they close: each takes it up at the step named after itself,
/// whether the chain or its map button opened it.
namespace quintaro::EventArrival {

inline void Continue(ArrivalStep step, bool isOpen = false) {
    ArrivalChain::ContinuationAt(step)({.delay = 0, .isOpen = isOpen});
}
inline void OnMonthlyActivityCalendarShowEnd(bool isOpen) {
    Continue(ArrivalStep::OnMonthlyActivityCalendarShowEnd, isOpen);
}

/// Opens the popup of a kind as a step of the chain, which it takes up when it closes; the chain passes on when no
/// popup opened. `counts` says whether it keeps the day's VIP offer away.
ArrivalOutcome OpenOnArrival(ActivityName kind, bool counts = true);
/// The show of a collection event's step: its popup opens when a won level made it `ready`, or first thing each day
/// (`mark`), while the event has `secondsLeft`; the ready flag is then the caller's to clear.
ArrivalOutcome ShowCollectionPopup(ActivityName kind, const char* mark, int secondsLeft, bool ready);

}  // namespace quintaro::EventArrival
