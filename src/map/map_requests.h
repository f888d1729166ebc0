#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quintaro {

/// What the map asks of the timed events, which live in a room above it. Got with `PerRun`; nobody has to listen.
struct MapRequests {
    /// The map has started: run the day's event draw and bring the event buttons up to date, before the arrival chain.
    Signal<> eventDrawDue;
    /// Open the monthly calendar, and set the object given to it so that the caller can wait while it is open.
    Signal<Ref<Object>&> calendarDue;
    /// The map's own parts over the home scene go away, or come back (false in the island's build mode).
    Signal<bool> commonUisShown;
};

}  // namespace quintaro
