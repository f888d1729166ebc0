/*
 * Keeps each enabled canvas as large as the view, through one `refit` signal shared by all.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"

namespace quintaro {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Mask);

namespace {

struct View {
    Vec2 size;
    Signal<> refit;
    Signal<> onResized;
};

}  // namespace

void Canvas::Prepare() {
    Fit();
}

void Canvas::OnEnable() {
    Fit();
    PerRun<View>().refit.Connect(this, [this] { Fit(); });
}

void Canvas::OnDisable() {
    PerRun<View>().refit.Disconnect(this);
}

void Canvas::Fit() {
    host()->SetSize(Screen::ViewSize());
}

Signal<>& OnViewResized() {
    return PerRun<View>().onResized;
}

void detail::FollowViewSize() {
    View& view = PerRun<View>();
    // The new size is stored before the signals, and `refit` comes first so that listeners of
    // `onResized` find the canvases already fitted.
    if (const Vec2 size = Screen::ViewSize(); std::exchange(view.size, size) == size) return;
    view.refit();
    view.onResized();
}

}  // namespace quintaro
