#pragma once

#include "engine/ui/pointer.h"

namespace quintaro {

/// Lets its child "content" be dragged, flung and wheeled inside the object's rectangle, springing back at the ends.
/// Add a `Mask` to cut it. Disable the component to switch scrolling off. Fields: "content", "horizontal", "elastic".
class ScrollView final : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void LateUpdate() override;
    void OnDisable() override;
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    bool TakesScrolls() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// 0 shows the content's bottom or left end, 1 its top or right end.
    void SetNormalizedPosition(float position);
    /// Moves the content back at once if it lies beyond an end.
    void ClampContent();
    void StopMovement() { velocity_ = 0; }
    /// For a row that runs left to right: the content's offset nearest its left end at which `child` is wholly in
    /// the view, as far as the content's ends allow.
    float OffsetShowingFromStart(Ref<Object> child) const;

    Ref<Object> content;
    bool horizontal = false;
    /// Whether the content can be pulled beyond its ends.
    bool elastic = true;
    /// Raised whenever the view has moved the content.
    Signal<> onScrolled;

private:
    int axis() const { return horizontal ? 0 : 1; }
    float Offset() const;
    void MoveTo(float offset);
    /// The least and the greatest offset at which the content covers the view.
    Vec2 Limits() const;

    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace quintaro
