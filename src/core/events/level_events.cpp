/*
 * Gives all callers within a run the same level signals.
 */
#include "core/events/level_events.h"

#include "engine/base/per_run.h"

namespace quintaro {

LevelEventSignals& LevelEvents() {
    return PerRun<LevelEventSignals>();
}

}  // namespace quintaro
