/*
 * Claims the back key while the curtain is enabled, unless `passesBackKey_` is set, and raises
 * `opened` on every enable whichever way that field stands.
 */
#include "toolkit/popup_curtain.h"

#include "engine/base/per_run.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(PopupCurtain);

void PopupCurtain::Bind(Binder& bind) {
    bind.Field("passesBackKey", passesBackKey_);
}

void PopupCurtain::OnEnable() {
    if (!passesBackKey_) Input::PushBackHolder(this, object());
    PerRun<PopupSignals>().opened();
}

void PopupCurtain::OnDisable() {
    Input::RemoveBackTaker(this);
}

}  // namespace quintaro
