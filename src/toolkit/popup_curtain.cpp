#include "toolkit/popup_curtain.h"

#include "engine/base/per_run.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(PopupCurtain);

void PopupCurtain::OnEnable() {
    PerRun<PopupSignals>().opened();
}

}  // namespace quintaro
