#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// What the dimmed backdrop of a popup tells the screen under it. Got with `PerRun`.
struct PopupSignals {
    /// A popup has come over the screen: what stands open on it (the settings' fan) folds away.
    Signal<> opened;
};

/// The dimmed backdrop behind a popup, which says as it shows that a popup has come over the screen. While it shows,
/// the back key reaches nothing beneath it: the popup's own close button takes the key, and a popup without one (that
/// only claims or goes on, or whose buttons have not come yet) lets it do nothing (`Input::PushBackHolder`).
/// Fields: "passesBackKey" (a dimmer that is no popup's, such as a toast's or a guide's, leaves the key to what is
/// under it).
class PopupCurtain : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool passesBackKey_ = false;
};

}  // namespace quintaro
