/*
 * Opens, closes and stacks the island's modal panels. Show plays the sound, and ShowNoSound
 * switches the object on and starts the tweens. Hide turns the buttons off and starts the closing
 * tweens; after kCloseSeconds AfterHideAni switches the object off, and OnDisable then runs the
 * hide callback. OnDisable also brings back a panel that ShowOverlay had put aside. The last shown
 * panel and the list of waiting panels are kept per run and shared by the panels.
 */
#include "island/panels/float_canvas.h"

#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "island/camera/camera_lock.h"

namespace quintaro {
namespace {

struct LastShown {
    Ref<AFloatCanvas> canvas;
};

}  // namespace

void FloatCanvasEvent::ShowFloatCanvas(Ref<AFloatCanvas> canvas) {
    PerRun<LastShown>().canvas = canvas;
    CameraLock::Take("floating panel", canvas, CameraLock::Lasts::WhileActive, CameraLock::Stops::PanningAndZoom);
}

std::vector<AFloatCanvas::OverlayCanvasDomain>& AFloatCanvas::Overlays() {
    return PerRun<std::vector<OverlayCanvasDomain>>();
}

void AFloatCanvas::Bind(Binder& bind) {
    bind.Field("root", root);
    bind.Field("groups", groups);
    bind.Field("listenEscKey", _listenEscKey);
}

void AFloatCanvas::Unban() {
    for (const Ref<Button>& button : banned_) {
        if (button) button->interactable = true;
    }
    banned_.clear();
}

void AFloatCanvas::OnEnable() {
    // The panel answers the back key itself, or not at all: its close button does not take the key as a popup's does.
    for (const Ref<BackKeyPresses> lent : object()->GetAllInChildren<BackKeyPresses>()) lent->SetEnabled(false);
    Unban();
    FloatCanvasEvent::ShowFloatCanvas(this);
    if (_listenEscKey) Input::PushBackTaker(this, [this] { OnEscKey(); });
}

void AFloatCanvas::OnDisable() {
    if (_listenEscKey) Input::RemoveBackTaker(this);
    _hiding = false;
    // The callback is taken out before it runs, so it fires once and may set a new one for the
    // next hide.
    if (Callback hide = std::exchange(_onHide, nullptr)) hide();
    auto& overlays = Overlays();
    if (overlays.empty() || PerRun<LastShown>().canvas != Ref<AFloatCanvas>(this) || !_inOverlay) return;
    OverlayCanvasDomain back = overlays.front();
    overlays.erase(overlays.begin());
    if (!back.owner) return;
    back.canvas->Show();
    back.canvas->SetHideFun(back.hideFun);
    if (back.callFun) back.callFun();
}

void AFloatCanvas::Show(Callback onHide) {
    _onHide = std::move(onHide);
    Show();
}

void AFloatCanvas::Show() {
    PlayShowSound();
    ShowNoSound();
}

void AFloatCanvas::PlayShowSound() {
    LevelSounds::PlayAudio(M_AudioName::PopShow);
}

void AFloatCanvas::ShowNoSound() {
    _hiding = false;
    tween::Kill(object());
    object()->SetActive(true);
    // A panel reopened while it is closing is still active and gets no new OnEnable, so its
    // buttons are given back here too.
    Unban();
    if (root) {
        tween::Kill(root);
        root->SetScale(Vec3(0.7f));
        tween::Scale(root, 1.0f, kShowSeconds).SetEase(Ease::OutBack);
    }
    for (const Ref<Object>& group : groups) {
        if (!group) continue;
        tween::Kill(group);
        group->alpha = 0;
        tween::FadeGroup(group, 1, kShowSeconds);
    }
}

void AFloatCanvas::Hide() {
    // From here on the panel still covers what lies behind it, but its own controls take nothing.
    for (const Ref<Button>& button : object()->GetAllInChildren<Button>()) {
        // Buttons that were already disabled are not listed, so Unban does not switch on one that
        // was off for another reason.
        if (!button->interactable) continue;
        button->interactable = false;
        banned_.push_back(button);
    }
    // A repeated call ends here, so the sound, the event and the delayed switch-off are not
    // started twice.
    if (_hiding) return;
    LevelSounds::PlayAudio(M_AudioName::PopEnd);
    onBeforeHideEvent();
    _hiding = true;
    if (root) {
        tween::Kill(root);
        tween::Scale(root, 0.0f, kCloseSeconds / 3).SetEase(Ease::InBack);
    }
    for (const Ref<Object>& group : groups) {
        if (!group) continue;
        tween::Kill(group);
        tween::FadeGroup(group, 0, kCloseSeconds);
    }
    delayCall(object(), kCloseSeconds, [this] { AfterHideAni(); });
}

void AFloatCanvas::AfterHideAni() {
    object()->SetActive(false);
}

void AFloatCanvas::ShowOverlay(ICanvas& oldPanel, Ref<Component> oldOwner, Callback callFun) {
    Overlays().insert(Overlays().begin(), {&oldPanel, oldOwner, std::move(callFun), oldPanel.HideFun()});
    // Cleared after the copy above, so that hiding the old panel does not run its callback as if
    // it were closed for good; OnDisable gives the function back when the panel returns.
    oldPanel.SetHideFun(nullptr);
    _inOverlay = false;
    Show();
    _inOverlay = true;
    oldPanel.Hide();
}

}  // namespace quintaro
