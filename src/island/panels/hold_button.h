#pragma once

#include "engine/ui/button.h"
#include "island/camera/camera_lock.h"

namespace quintaro {

/// A button that, held down, repeats its click faster and faster: from 0.3 s after the press every 0.1 s, from 2 s on
/// ever quicker, down to every 0.01 s from 5 s on. A tap is one click. Fields: "clickSound".
class ContinueClickBtt final : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Update() override;
    bool TakesDrags() const override { return true; }
    bool IsButton() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override { _hasDrag = true; }

    void DoClick();
    /// The seconds between repeats when the button has been held `t` seconds.
    static float IntervalAt(float t);

    Signal<> onClick;
    std::string clickSound;

    static constexpr float kRepeatAfter = 0.3f;

private:
    bool _isDown = false;
    bool _continueClick = false;
    bool _hasDrag = false;
    double _downTime = 0;
    double _lastTriggerTime = 0;
};

/// A control that plays a sound when clicked. Fields: "clickSound".
class UIBttClickSound final : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void OnPointerClick(const PointerEvent&) override { Play(); }
    void Play();

    std::string clickSound;
};

namespace UIUtil {
/// Hands a pointer event on to what lies under the one it reached: to the first thing hit at its place that is neither
/// its own hit nor under `ignoreTrans`, and there to the nearest handler upwards that takes that kind of event.
void PassEvent(const PointerEvent& data, const Object* ignoreTrans,
               void (PointerHandler::*function)(const PointerEvent&));
}  // namespace UIUtil

}  // namespace quintaro
