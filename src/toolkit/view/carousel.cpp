/*
 * Moves a row of items by one fractional index, `position_`, from which `Layout` works out each
 * item's place, scale and depth. A drag shifts that index directly, and letting go starts a glide
 * to the nearest item. `LateUpdate` eases a glide from `glideFrom_` to `target_` and ends it in
 * `Settle`, which tells the items who is centred. `AddItem` does not lay anything out, so a newly
 * filled row needs `StartCenteredOn` to take its places.
 */
#include "toolkit/view/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"

namespace quintaro {

REGISTER_COMPONENT(Carousel);

namespace {

/// Beyond the first and the last item a drag moves the row by this share.
constexpr float kResistance = 0.3f;

}  // namespace

void CarouselItem::SetItemDepth(float depth, float, int itemCount) {
    object()->SetSiblingIndex(static_cast<int>(depth * static_cast<float>(itemCount)));
}

void CarouselItem::OnClickUGUIButton() {
    if (!carousel_) return;
    const auto& items = carousel_->items();
    const auto found = std::ranges::find(items, Ref<CarouselItem>(this));
    if (found != items.end()) carousel_->GlideTo(static_cast<int>(found - items.begin()));
}

void Carousel::Bind(Binder& bind) {
    bind.Field("content", content);
    bind.Field("cellWidth", cellWidth);
    bind.Field("startIndex", startIndex);
    bind.Field("lerpDuration", lerpDuration);
    bind.Field("heightCurve", heightCurve);
    bind.Field("scaleCurve", scaleCurve);
    bind.Field("depthCurve", depthCurve);
    bind.Field("depthFactor", depthFactor);
}

void Carousel::ClearItems() {
    for (const Ref<CarouselItem>& item : items_) {
        if (item) item->carousel_ = nullptr;
    }
    items_.clear();
    gliding_ = false;
}

void Carousel::AddItem(Ref<CarouselItem> item) {
    item->carousel_ = this;
    items_.push_back(item);
    // The flag stays with the item, so one that is cleared and added again does not get a second
    // `OnStart`. The carousel is set beforehand, so `OnStart` can already reach it.
    if (!std::exchange(item->started_, true)) item->OnStart();
}

int Carousel::Clamped(int index) const {
    // The inner maximum keeps the upper bound from falling to -1 in an empty row, which
    // `std::clamp` does not allow; the result is then 0.
    return std::clamp(index, 0, std::max(static_cast<int>(items_.size()) - 1, 0));
}

void Carousel::Step(int by) {
    const int count = static_cast<int>(items_.size());
    // The remainder of a negative number is negative in C++, hence the added count: among 5 items,
    // a step left from 0 gives -1, then 4. Counting from `target_` lets quick steps add up during
    // a glide.
    if (count > 0) GlideTo(((target_ + by) % count + count) % count);
}

void Carousel::StartCenteredOn(int index, bool glide) {
    target_ = Clamped(index);
    if (!glide) position_ = static_cast<float>(target_);
    glideFrom_ = position_;
    // A jump starts with its time already used up, so the next `LateUpdate` reaches the end and
    // settles just as a glide does.
    glideTime_ = glide ? 0 : lerpDuration;
    gliding_ = true;
    Layout();
}

void Carousel::GlideTo(int index) {
    if (items_.empty()) return;
    StartCenteredOn(index, true);
}

void Carousel::OnDisable() {
    // A drag left open here would keep `LateUpdate` from running any later glide.
    dragging_ = false;
}

void Carousel::OnBeginDrag(const PointerEvent&) {
    if (items_.empty()) return;
    dragging_ = true;
    gliding_ = false;
    const Ref<CarouselItem> centre = items_[Clamped(RoundToInt(position_))];
    if (centre) centre->CenterAnimOff();
}

void Carousel::OnDrag(const PointerEvent& event) {
    const float scale = object()->worldScale().x;
    if (!dragging_ || scale == 0 || cellWidth <= 0) return;
    const float last = static_cast<float>(items_.size()) - 1;
    const bool beyond = position_ < 0 || position_ > last;
    // Dragging to the right lowers the index. At a world scale of 0.5 and a cell width of 300, a
    // delta of 75 moves the row by half an item, or by 0.15 beyond the ends.
    position_ -= event.delta.x / scale / cellWidth * (beyond ? kResistance : 1);
    Layout();
}

void Carousel::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(dragging_, false)) return;
    GlideTo(RoundToInt(position_));
}

void Carousel::LateUpdate() {
    if (!gliding_ || dragging_) return;
    glideTime_ += Time::kStep;
    const float t = lerpDuration > 0 ? Clamp01(glideTime_ / lerpDuration) : 1;
    position_ = Lerp(glideFrom_, static_cast<float>(target_), Evaluate(Ease::OutCubic, t));
    Layout();
    if (t >= 1) Settle();
}

void Carousel::Settle() {
    gliding_ = false;
    // The callbacks may add or clear items, so the loop runs over a copy. `gliding_` is reset
    // before them, so a glide that one of them starts is not cancelled.
    const std::vector<Ref<CarouselItem>> items = items_;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]) items[i]->SetSelectState(static_cast<int>(i) == target_);
    }
    if (target_ < static_cast<int>(items.size()) && items[target_]) items[target_]->UpdateCenterUI();
}

void Carousel::Layout() {
    const int count = static_cast<int>(items_.size());
    for (int i = 0; i < count; ++i) {
        const Ref<CarouselItem>& item = items_[i];
        if (!item) continue;
        const float offset = static_cast<float>(i) - position_;
        const float distance = std::abs(offset);
        item->object()->SetLocalPosition(Vec2(offset * cellWidth, heightCurve.Evaluate(distance)));
        item->object()->SetScale(scaleCurve.Evaluate(distance));
    }
    // Nearer items are drawn over farther ones: the farthest take their places first.
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    std::ranges::sort(order, std::greater{}, [&](int i) { return std::abs(static_cast<float>(i) - position_); });
    for (const int i : order) {
        if (items_[i])
            items_[i]->SetItemDepth(depthCurve.Evaluate(std::abs(static_cast<float>(i) - position_)), depthFactor,
                                    count);
    }
}

}  // namespace quintaro
