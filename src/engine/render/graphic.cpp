/*
 * Binds the fields that drawn things share and those of a picture, and packs a graphic's looks
 * into the paint given to the draw list.
 */
#include "engine/render/graphic.h"

#include "engine/render/draw_list.h"

namespace quintaro {

REGISTER_COMPONENT(Sprite);

void Graphic::Bind(Binder& bind) {
    bind.Field("colour", colour);
    // The alpha part of "colour" under its own name: both fields reach the same number.
    bind.Field("alpha", colour.a);
    bind.Field("brightness", brightness);
    bind.Field("additive", additive);
    bind.Field("fadesInCrowds", fadesInCrowds);
}

Paint PaintOf(const Graphic& graphic, Colour tint, float extraBrightness, bool extraAdditive) {
    return {tint, graphic.brightness + extraBrightness, graphic.additive || extraAdditive, graphic.fadesInCrowds};
}

void Sprite::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("picture", picture);
    bind.Field("flipX", flipX);
    bind.Field("flipY", flipY);
}

void Sprite::Draw(DrawList& list) const {
    // A flip is a scale of -1 along that axis.
    list.AddPicture(picture, Affine::Of({}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}), PaintOf(*this, colour));
}

}  // namespace quintaro
