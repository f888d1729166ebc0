/*
 * Keeps the visit in per-run storage and resets it in place, so references to it stay valid.
 */
#include "events/manager/map_visit.h"

#include "engine/base/per_run.h"

namespace quintaro {

EventMapVisit& MapVisit() {
    return PerRun<EventMapVisit>();
}

void BeginMapVisit() {
    MapVisit() = {};
}

}  // namespace quintaro
