/*
 * Gives senders and listeners one access point to the signals, held through `PerRun`.
 */
#include "core/save/signals.h"

#include "engine/base/per_run.h"

namespace quintaro::M_GameData {

SaveSignals& Signals() {
    return PerRun<SaveSignals>();
}

void TriggerLevelWinEvent(int level, int stars) {
    Signals().onLevelWinEvent(level, stars);
}

}  // namespace quintaro::M_GameData
