#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// What the dimmed backdrop of a popup tells the screen under it. Got with `PerRun`.
struct PopupSignals {
    /// A popup has come over the screen: what stands open on it (the settings' fan) folds away.
    Signal<> opened;
};

/// The dimmed backdrop behind a popup, which says as it shows that a popup has come over the screen.
class PopupCurtain : public Component {
public:
    void OnEnable() override;
};

}  // namespace quintaro
