/*
 * Draws a picture, or a plain rectangle, into its object's box and answers whether a point hits
 * it. ShownRect settles the place for both drawing and the alpha test. Draw then either fans out
 * wedges for a radial fill or cuts the nine cells of a slice down to the filled part.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/picture_info.h"

namespace quintaro {

REGISTER_COMPONENT(Image);

namespace {

constexpr int kRadialWedges = 8;

/// Where the borders of a nine-slice lie along one axis: on the screen, and as fractions of the picture.
struct Stops {
    std::array<float, 4> places;
    std::array<float, 4> fractions;
};

// From 0 to 100 with borders of 10 and 20, a picture length of 50 and scale 1, the places are 0,
// 10, 80, 100 and the fractions 0, 0.2, 0.6, 1.
Stops StopsOf(float from, float to, float firstBorder, float lastBorder, float pictureLength, float scale) {
    return {{from, from + firstBorder * scale, to - lastBorder * scale, to},
            {0, firstBorder / pictureLength, 1 - lastBorder / pictureLength, 1}};
}

void DrawRadially(DrawList& list, Picture picture, const Rect& box, float amount, const Paint& paint) {
    // Dividing by the larger coordinate pushes the direction out to the edge of the unit square: 0
    // turns give (0.5, 1), the middle of the top.
    const auto edgeAt = [](float turns) {
        const Vec2 direction = DirectionOf(90 - 360 * turns);
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // Eight wedges put each corner of the box on a border between two, so every outer edge is
    // straight. An amount of 0.3 draws three, the last cut off at 0.3 instead of 0.375.
    for (int wedge = 0; wedge < kRadialWedges && wedge < amount * kRadialWedges; ++wedge) {
        const Vec2 last = edgeAt(std::min((wedge + 1.0f) / kRadialWedges, amount));
        DrawList::Corners corners{Vec2(0.5f), edgeAt(static_cast<float>(wedge) / kRadialWedges), last, last},
            uvs = corners;
        for (Vec2& corner : corners) corner = box.min + box.size() * corner;
        for (Vec2& uv : uvs) uv = DrawList::UvOf(picture, uv);
        list.AddQuad(*picture.info()->page, corners, uvs, paint);
    }
}

Rect FilledPart(Rect box, FillFrom side, float amount) {
    const int axis = side == FillFrom::Left || side == FillFrom::Right ? 0 : 1;
    // A box 200 wide with amount 0.25 has 150 empty; from the left, `max` moves in by that and 50
    // remain.
    const float empty = box.size()[axis] * (1 - Clamp01(amount));
    side == FillFrom::Left || side == FillFrom::Bottom ? box.max[axis] -= empty : box.min[axis] += empty;
    return box;
}

}  // namespace

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("picture", picture);
    bind.Field("keepAspect", keepAspect);
    bind.Field("fillAmount", fillAmount);
    bind.Field("fillFrom", fillFrom);
    bind.Field("borderScale", borderScale);
    bind.Field("blocksPointer", blocksPointer);
    bind.Field("hitByAlpha", hitByAlpha);
}

void Image::Prepare() {
    // Anchors that lie apart keep a zero `sizeDelta` as it is.
    if (host()->sizeDelta == Vec2(0) && host()->anchorMin == host()->anchorMax) SetNativeSize();
}

void Image::SetNativeSize() {
    if (picture) host()->SetSize(picture.size());
}

Rect Image::ShownRect() const {
    const Rect box = object()->rect();
    if (!keepAspect || !picture) return box;
    // The tighter axis decides: a 50 by 50 picture in a box of 200 by 100 fits 4 and 2 times, so
    // it is shown at 100 by 100 in the centre.
    const Vec2 fits = box.size() / picture.size(), half = picture.size() * std::min(fits.x, fits.y) / 2.0f;
    return {box.centre() - half, box.centre() + half};
}

bool Image::Covers(Vec2 point) const {
    if (!hitByAlpha || !picture) return object()->rect().Contains(point);
    const Rect box = ShownRect();
    if (!box.Contains(point)) return false;
    constexpr int kSide = PictureInfo::kMaskSide;
    // A point on the far edge would land one cell outside, hence the limit. The rows of the mask
    // run from the top down, so y is turned round below. `fillAmount` plays no part in hits.
    const glm::ivec2 cell = glm::min((point - box.min) / box.size() * float{kSide}, Vec2(kSide - 1));
    return picture.info()->solid[kSide - 1 - cell.y] >> cell.x & 1;
}

void Image::Draw(DrawList& list) const {
    const Paint paint = PaintOf(*this, colour);
    const Rect box = ShownRect();
    if (fillFrom == FillFrom::Radial && picture) return DrawRadially(list, picture, box, fillAmount, paint);
    const Rect filled = FilledPart(box, fillFrom, fillAmount);

    // Borders that do not fit shrink together, so that round corners stay round.
    const Vec4 slice = picture ? picture.info()->slice : Vec4(0);
    // `room` tells how often the two borders fit: 20 and 20 in a width of 30 give 0.75, so they
    // shrink to 15 each. The lower limit avoids a division by zero without borders.
    const Vec2 native = picture ? picture.size() : Vec2(1),
               room = box.size() / glm::max(Vec2(slice.x + slice.z, slice.y + slice.w), 0.001f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Stops across = StopsOf(box.min.x, box.max.x, slice.x, slice.z, native.x, scale);
    // The axis points up, so the bottom border `w` comes first and the top one `y` last.
    const Stops up = StopsOf(box.min.y, box.max.y, slice.w, slice.y, native.y, scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{across.places[column], up.places[row]}, {across.places[column + 1], up.places[row + 1]}};
            const Rect part{{across.fractions[column], up.fractions[row]},
                            {across.fractions[column + 1], up.fractions[row + 1]}};
            const Rect shown = cell.Intersection(filled);
            // Without borders the outer cells have no size and only the middle one is drawn.
            // Skipping them also keeps `fractionAt` from dividing by zero.
            if (shown.size().x <= 0 || shown.size().y <= 0) continue;
            const auto fractionAt = [&](Vec2 point) {
                // Goes by the uncut cell, so a partial fill crops the picture instead of squeezing
                // it.
                return part.min + part.size() * (point - cell.min) / cell.size();
            };
            list.AddPart(picture, shown, {fractionAt(shown.min), fractionAt(shown.max)}, paint);
        }
    }
}

}  // namespace quintaro
