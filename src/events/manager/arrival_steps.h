#pragma once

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

}  // namespace quintaro::EventArrival
