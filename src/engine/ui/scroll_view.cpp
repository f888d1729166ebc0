#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"

namespace quintaro {

REGISTER_COMPONENT(ScrollView);

namespace {

/// Shares of a frame: what is kept of a fling's speed, made up of an overshoot, and taken from the finger's speed.
constexpr float kGlide = 0.95f;
constexpr float kSpring = 0.2f;
constexpr float kSpeedSmoothing = 0.4f;
/// Beyond an end the content follows the finger by this share.
constexpr float kResistance = 0.3f;
constexpr float kRestingSpeed = 5;
constexpr float kSpeedPerNotch = 900;

}  // namespace

void ScrollView::Bind(Binder& bind) {
    bind.Field("content", content);
    bind.Field("horizontal", horizontal);
    bind.Field("elastic", elastic);
}

float ScrollView::Offset() const {
    return content->localPosition()[axis()];
}

void ScrollView::MoveTo(float offset) {
    Vec3 position = content->localPosition();
    if (std::exchange(position[axis()], offset) == offset) return;
    content->SetLocalPosition(position);
    onScrolled();
}

Vec2 ScrollView::Limits() const {
    const Rect view = object()->rect(), held = content->rect();
    const float scale = content->scale()[axis()];
    const float showsEnd = view.max[axis()] - held.max[axis()] * scale,
                showsStart = view.min[axis()] - held.min[axis()] * scale;
    // Content that is too short to scroll rests at the top or the left.
    if (showsEnd > showsStart) return Vec2(horizontal ? showsStart : showsEnd);
    return {showsEnd, showsStart};
}

float ScrollView::OffsetShowingFromStart(Ref<Object> child) const {
    const float scale = content->worldScale().x;
    // The child's right edge at the view's right edge, unless the row's start already shows it.
    const float gap = object()->worldRect().max.x - child->worldRect().max.x;
    const float wanted = scale == 0 ? Offset() : Offset() + gap / scale * content->scale().x;
    const Vec2 limits = Limits();
    return std::clamp(wanted, limits.x, limits.y);
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    MoveTo(Lerp(Limits().y, Limits().x, Clamp01(position)));
}

void ScrollView::ClampContent() {
    MoveTo(std::clamp(Offset(), Limits().x, Limits().y));
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float scale = host()->worldScale()[axis()];
    if (!dragging_ || scale == 0) return;
    const float moved = event.delta[axis()] / scale;
    const bool beyond = Offset() < Limits().x || Offset() > Limits().y;
    velocity_ += kSpeedSmoothing * moved / Time::kStep;
    MoveTo(Offset() + moved * (beyond && elastic ? kResistance : 1));
    if (!elastic) ClampContent();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    velocity_ += event.wheel * kSpeedPerNotch * (horizontal ? 1 : -1);
}

void ScrollView::LateUpdate() {
    if (!content) return;
    velocity_ *= dragging_ ? 1 - kSpeedSmoothing : kGlide;
    if (dragging_) return;
    const Vec2 limits = Limits();
    const float offset = Offset(), nearest = std::clamp(offset, limits.x, limits.y);
    if (offset != nearest || std::abs(velocity_) < kRestingSpeed) StopMovement();
    if (offset == nearest) return MoveTo(std::clamp(offset + velocity_ * Time::kStep, limits.x, limits.y));
    MoveTo(std::abs(nearest - offset) < 1 || !elastic ? nearest : Lerp(offset, nearest, kSpring));
}

}  // namespace quintaro
