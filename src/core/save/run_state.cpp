/*
 * Gives all callers the same `RunState` for the run.
 */
#include "core/save/run_state.h"

#include "engine/base/per_run.h"

namespace quintaro::M_GameData {

RunState& State() {
    return PerRun<RunState>();
}

}  // namespace quintaro::M_GameData
