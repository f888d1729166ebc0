#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class DrawList;

/// Anything that is drawn. Its place in the drawing order is its object's layer, order and depth.
/// Fields: "colour", "alpha", "brightness", "additive", "fadesInCrowds".
class Graphic : public Component {
public:
    void Bind(Binder& bind) override;

    /// Adds quads in the object's own space. It must change nothing.
    virtual void Draw(DrawList& list) const = 0;
    /// Takes over what is shown beyond the bound fields.
    virtual void CopyLooksFrom(const Graphic&) {}

    /// Multiplies the picture.
    Colour colour = kWhite;
    /// 0 is the plain picture; towards 1 it is lit up.
    float brightness = 0;
    bool additive = false;
    /// Large parts fade where many effects pile up on one spot: for effects that come by the dozen.
    bool fadesInCrowds = false;
};

/// A picture at its own size, with its pivot on the object. Fields: "picture", "flipX", "flipY".
class Sprite final : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(DrawList& list) const override;

    Picture picture;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace quintaro
