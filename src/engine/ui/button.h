#pragma once

#include "engine/ui/pointer.h"

namespace quintaro {

/// Gives way under the finger and raises `onClick`. It is hit through the images of its object, or a `Collider`.
/// Fields: "onClick" (an action), "interactable", "pressedScale".
class Button : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    bool IsButton() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
    /// When false, it swallows presses, also those of the other handlers of its object.
    bool interactable = true;

private:
    Action action_;
    float pressedScale_ = 0.92f;
};

/// Lends the back key to the button of its object while the object is shown: the key presses the button, as a tap
/// would, so that a popup's close button also answers the back key. The newest shown takes it (`Input::PushBackTaker`).
class BackKeyPresses final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// A button that is on or off. Toggles that name the same "group" object are a choice of one: the old one is switched
/// off before the new one is switched on. Fields: "isOn", "mark" (shown while on), "group".
class Toggle final : public Button {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool isOn() const { return isOn_; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Signal<bool> onValueChanged;

private:
    std::vector<Ref<Toggle>> OthersOfGroup() const;
    void Show(bool on);

    bool isOn_ = false;
    Ref<Object> mark_;
    Ref<Object> group_;
};

}  // namespace quintaro
