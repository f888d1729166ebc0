#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/ui/button.h"

namespace quintaro {

class Carousel;

/// One item of a `Carousel`. The carousel tells it where it stands and whether it is in the centre; a tap hands it to
/// `OnClickUGUIButton`, which by default glides it to the centre.
class CarouselItem : public Component {
public:
    /// Once, when the carousel first takes the item.
    virtual void OnStart() {}
    /// While laying out: `depth` is the depth curve at the item's distance from the centre, 1 in the centre.
    virtual void SetItemDepth(float depth, float depthFactor, int itemCount);
    /// When a glide ends: whether the item now stands in the centre.
    virtual void SetSelectState(bool centred) { (void)centred; }
    /// When a glide ends, on the centred item.
    virtual void UpdateCenterUI() {}
    /// On the centred item, as the player starts a drag.
    virtual void CenterAnimOff() {}
    /// Asks the carousel to glide this item to the centre.
    void OnClickUGUIButton();

    Ref<Carousel> carousel() const { return carousel_; }

private:
    friend class Carousel;

    Ref<Carousel> carousel_;
    bool started_ = false;
};

/// Items laid along a curve around a centred one. It glides or jumps to an index, steps left and right, follows a
/// drag and settles on the nearest item. Its items stand under "content"; each is told its depth while laid out, and,
/// when a glide ends, whether it is centred; the centred one then gets `UpdateCenterUI`.
/// Fields: "content", "cellWidth", "startIndex", "lerpDuration", "heightCurve" and "scaleCurve" (by the distance from
/// the centre in cells), "depthCurve" (the same, for the drawing order), "depthFactor".
class Carousel final : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void LateUpdate() override;
    void OnDisable() override;
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    const std::vector<Ref<CarouselItem>>& items() const { return items_; }
    void ClearItems();
    void AddItem(Ref<CarouselItem> item);

    void StopGlide() { gliding_ = false; }
    /// Centres the item at `index`: gliding from where the carousel stands, or at once. Either way the end of the move
    /// reports the centre.
    void StartCenteredOn(int index, bool glide);
    void GlideTo(int index);
    /// One item either way, going round from one end to the other.
    void StepLeft() { Step(-1); }
    void StepRight() { Step(1); }
    /// The index at the centre, or -1 without items.
    int centerIndex() const { return items_.empty() ? -1 : target_; }
    bool gliding() const { return gliding_; }

    Ref<Object> content;
    float cellWidth = 300;
    int startIndex = 0;
    float lerpDuration = 0.3f;
    Curve heightCurve{"0:0 1:0"};
    Curve scaleCurve{"0:1 1:1"};
    Curve depthCurve{"0:1 3:0"};
    float depthFactor = 1;

private:
    int Clamped(int index) const;
    void Step(int by);
    void Layout();
    void Settle();

    std::vector<Ref<CarouselItem>> items_;
    /// The fractional index that stands in the centre.
    float position_ = 0;
    float glideFrom_ = 0;
    float glideTime_ = 0;
    int target_ = 0;
    bool gliding_ = false;
    bool dragging_ = false;
};

}  // namespace quintaro
