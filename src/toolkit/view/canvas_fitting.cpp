/*
 * Fits canvases and their contents to the shape of the screen. `WholeLayout` and `SafeAreaContent`
 * fit again whenever the view is resized, whereas the other components act once, as they wake or
 * start. `CanvasAdjust` and `CanvasAdjust4` share `FitToAspect`, which corrects `AspectScale` for
 * the width that the view shows.
 */
#include "toolkit/view/canvas_fitting.h"

#include "core/util/scene_helpers.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr float kReferenceAspect = 1080.0f / 1920;

void FitToAspect(Ref<Object> object) {
    const Vec2 pixels = Screen::Viewport().size();
    // A broad screen already shows more units across, which shrinks everything on it by this much.
    const float widening = Screen::ViewSize().x / kLayoutSize.x;
    if (object) object->SetScale(AspectScale(RoundToInt(pixels.x), RoundToInt(pixels.y)) * widening);
}

}  // namespace

float AspectScale(int width, int height) {
    // The first division is between integers, so it exceeds 1 only from twice as tall as wide.
    // 1080 by 1920 yields 1 there and takes the float formula, which also gives 1; 1920 by 1080
    // gives about 0.32.
    return height / width > 1 ? 1 : kReferenceAspect * height / width;
}

void WholeLayout::Awake() {
    OnViewResized().Connect(this, [this] { Fit(); });
}

void WholeLayout::Fit() {
    if (object()->parent()) return;
    const Vec2 share = Screen::ViewSize() / kLayoutSize;
    const float scale = std::min({1.0f, share.x, share.y});
    object()->SetScale(scale);
    // Dividing by the scale lets the shrunken rectangle still cover the view: at 0.8 its size is
    // 1.25 times the view's.
    object()->SetSize(Screen::ViewSize() / scale);
}

void TallSpread::Bind(Binder& bind) {
    bind.Field("reserve", reserve_);
}

float TallSpread::Spread(float height, float anchor, float reserve, float viewHeight) {
    const float stretch = std::max(1.0f, (viewHeight - reserve) / (kLayoutSize.y - reserve));
    // The point that stays put: the top edge, the middle or the bottom edge of the band above the reserve.
    const float fixed = reserve * (1 - anchor);
    // With a reserve of 200 and a stretch of 1.25, a child anchored to the bottom at 500 goes to
    // 200 + 300 * 1.25 = 575.
    return fixed + (height - fixed) * stretch;
}

void TallSpread::Awake() {
    const float viewHeight = Screen::ViewSize().y;
    for (const Ref<Object> child : object()->children()) {
        if (child->anchorMin.y != child->anchorMax.y) continue;
        const Vec2 at = child->anchoredPosition();
        child->SetAnchoredPosition({at.x, Spread(at.y, child->anchorMin.y, reserve_, viewHeight)});
    }
}

void CanvasAdjust::Start() {
    FitToAspect(object()->Find("Scaler"));
}

void CanvasAdjust2::Start() {
    const Ref<Object> scaler = object()->Find("Scaler");
    if (scaler) scaler->SetSize({kLayoutSize.x, kLayoutSize.y * kReferenceAspect / Screen::Aspect()});
}

void CanvasAdjust3::Start() {
    Destroy(Ref<Component>(Get<Canvas>()));
}

void CanvasAdjust4::Start() {
    FitToAspect(object());
}

void SafeAreaContent::Bind(Binder& bind) {
    bind.Field("mMaxLimite", mMaxLimite);
}

void SafeAreaContent::Start() {
    const auto follow = [this] { Fit(static_cast<float>(M_Functions::GetSafeAreaHeight())); };
    OnViewResized().Connect(this, follow);
    App::OnFocus().Connect(this, [follow](bool) { follow(); });
    follow();
}

void SafeAreaContent::Fit(float unsafeHeight) {
    const float pull = std::min(mMaxLimite, unsafeHeight);
    // Only the difference from the last pull is applied, so repeated calls do not add up. At a
    // limit of 60, an unsafe height of 80 pulls by 60, and a later 0 gives those 60 back.
    const float change = pull - std::exchange(pulled_, pull);
    object()->sizeDelta.y -= change;
    // The height shrinks around the pivot, so moving down by the pivot's share keeps the bottom
    // edge in place.
    object()->SetAnchoredPosition(object()->anchoredPosition() - Vec2(0, change * object()->pivot.y));
}

REGISTER_COMPONENT(WholeLayout);
REGISTER_COMPONENT(TallSpread);
REGISTER_COMPONENT(CanvasAdjust);
REGISTER_COMPONENT(CanvasAdjust2);
REGISTER_COMPONENT(CanvasAdjust3);
REGISTER_COMPONENT(CanvasAdjust4);
REGISTER_COMPONENT(SafeAreaContent);

}  // namespace quintaro
