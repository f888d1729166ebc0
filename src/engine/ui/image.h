#pragma once

#include "engine/render/graphic.h"

namespace quintaro {

/// The side from which a partly filled image grows; `Radial` runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

/// A picture stretched over its object's rectangle, nine-sliced if the picture is; a plain rectangle without one.
/// An object without a size takes the picture's. Fields: "picture" and the public members below.
class Image final : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Prepare() override;
    void Draw(DrawList& list) const override;

    /// Gives the object the picture's size.
    void SetNativeSize();
    /// Whether a point of the object's space is on the image.
    bool Covers(Vec2 point) const;

    Picture picture;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = false;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Scales the borders of a nine-slice.
    float borderScale = 1;
    /// Catches the pointer, so that nothing behind gets it. Images of an object with a `PointerHandler` always do.
    bool blocksPointer = false;
    /// The pointer passes through the picture's clear parts.
    bool hitByAlpha = false;

private:
    Rect ShownRect() const;
};

}  // namespace quintaro
