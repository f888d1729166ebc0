/*
 * Turns pointer events into a springy press and a click. A press shrinks the host's `drawnScale`
 * and letting go tweens it back to 1; a click raises `onClick` and then runs the bound action. A
 * Toggle changes its state before that, so listeners see the new one.
 */
#include "engine/ui/button.h"

#include "engine/motion/tween.h"
#include "engine/ui/input.h"

namespace quintaro {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(BackKeyPresses);

namespace {

constexpr float kReboundSeconds = 0.3f;

}  // namespace

void Button::Bind(Binder& bind) {
    bind.Field("onClick", action_);
    bind.Field("interactable", interactable);
    bind.Field("pressedScale", pressedScale_);
}

void Button::OnDisable() {
    // Without this, a button hidden while pressed would come back shrunken.
    tween::Kill(this);
    host()->drawnScale = 1;
}

void Button::OnPointerDown(const PointerEvent&) {
    tween::Kill(this);
    host()->drawnScale = pressedScale_;
}

void Button::OnPointerUp(const PointerEvent&) {
    tween::Value(this, host()->drawnScale, 1, kReboundSeconds, [this](float scale) {
        host()->drawnScale = scale;
    }).SetEase(Ease::OutBack);
}

void Button::OnPointerClick(const PointerEvent&) {
    onClick();
    action_();
}

void BackKeyPresses::OnEnable() {
    Input::PushBackTaker(this, [this] {
        const Ref<Button> button = host()->Get<Button>();
        // This call bypasses the check that the pointer's path makes, so it is made here. The key
        // is used up either way.
        if (button && button->interactable) button->OnPointerClick({});
    });
}

void BackKeyPresses::OnDisable() {
    Input::RemoveBackTaker(this);
}

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Field("isOn", isOn_);
    bind.Field("mark", mark_);
    bind.Field("group", group_);
}

void Toggle::Awake() {
    Show(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // In a group a tap can only switch on, so the chosen toggle stays on; a lone one flips.
    SetOn(group_ || !isOn_);
    Button::OnPointerClick(event);
}

std::vector<Ref<Toggle>> Toggle::OthersOfGroup() const {
    if (!group_) return {};
    auto toggles = group_->root()->GetAllInChildren<Toggle>();
    std::erase_if(toggles, [this](Ref<Toggle> other) { return other.get() == this || other->group_ != group_; });
    return toggles;
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    for (const Ref<Toggle> other : OthersOfGroup()) {
        // Each old choice raises its own `onValueChanged` with false before this one raises true.
        if (on) other->SetOn(false);
    }
    Show(on);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    for (const Ref<Toggle> other : OthersOfGroup()) {
        // Show skips the signal, which SetOn would raise.
        if (on) other->Show(false);
    }
    Show(on);
}

void Toggle::Show(bool on) {
    isOn_ = on;
    if (mark_) mark_->SetActive(on);
}

}  // namespace quintaro
