#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quintaro {

/// What the items and tools tell build mode's bar, which hangs above them: it connects at the start of the run.
struct BuildBarSignals {
    /// The chosen item is put down: no button of the bar stays raised.
    Signal<> choiceDropped;
    /// The bag changed under the bar: its buttons show their counts again.
    Signal<> countsChanged;
};
BuildBarSignals& BuildBar();

/// Build mode's bar registers itself here, so that what lies below it can ask whether build mode is open.
namespace BuildMode {
void SetBar(Ref<Component> bar);
/// While the bar is up.
bool IsOpen();
}  // namespace BuildMode

}  // namespace quintaro
