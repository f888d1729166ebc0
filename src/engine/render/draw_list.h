#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/scene_walk.h"

namespace quintaro {

class Graphic;
struct TexturePage;

struct Paint {
    Colour colour = kWhite;
    float brightness = 0;
    bool additive = false;
    /// Fades like a glow where many lie on one spot, added light or not.
    bool fadesInCrowds = false;
};

/// How a part of `graphic` in `tint` is drawn.
Paint PaintOf(const Graphic& graphic, Colour tint, float extraBrightness = 0, bool extraAdditive = false);

/// One frame's picture as batches of quads, in the view's units. A quad joins the earliest batch of its texture that
/// nothing lying under it follows, so alternating atlases cost few draw calls. Glows, and large effects that say so,
/// fade out where they pile up on one spot, since more of them would only turn it white.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        /// Premultiplied; an alpha of 0 adds light.
        std::array<uint8_t, 4> colour;
        Vec2 uv;
    };
    struct Batch {
        const TexturePage* page;
        std::optional<Rect> clip;
        /// Four for each quad.
        std::vector<Vertex> vertices;
    };
    using Corners = std::array<Vec2, 4>;

    /// Collects everything that the scene shows.
    void Build(float pixelsPerUnit);
    const std::vector<Batch>& batches() const { return batches_; }
    /// The view units that the quads cover inside the view and their clips, overlaps counted as often as they are
    /// drawn.
    double AreaDrawn() const;

    /// The picture at its own size.
    void AddPicture(Picture picture, const Affine& transform, const Paint& paint);
    /// A part of the picture, given as fractions from its bottom left, stretched over `box`; plain colour without one.
    void AddPart(Picture picture, const Rect& box, const Rect& part, const Paint& paint);
    void AddQuad(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint);

    /// Screen pixels for a unit of the object being drawn.
    float PixelScale() const;
    /// Of a projected object, a box of its own plane that holds all of it that the view shows, so that a large flat
    /// grid need not project what lies outside; nothing where the view reaches past the plane's horizon, or for an
    /// object that is not projected.
    std::optional<Rect> SeenPlaneBox() const;

    /// Anticlockwise from the corner `min`.
    static Corners CornersOf(const Rect& box);
    /// A point of a picture, as fractions from its bottom left, in its page.
    static Vec2 UvOf(Picture picture, Vec2 fraction);

private:
    /// What has been drawn so far on a small square of the view.
    struct Tile {
        uint16_t topBatch = 0;
        uint16_t glows = 0;
    };

    template <class Visit>
    void ForTilesOf(const Rect& box, Visit visit);
    Batch& BatchFor(const TexturePage& page, const Rect& box);
    /// Adds corners already in the view's space.
    void AddPlaced(const TexturePage& page, const Corners& placed, const Corners& uvs, const Paint& paint);
    /// Projects a quad of a projected object, in pieces where one affine mapping would bend its picture visibly.
    void AddProjected(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint);
    /// Counts a glow over `box`, and answers the share of its light that there is still room for.
    float AdmitGlow(const Rect& box);

    std::vector<Batch> batches_;
    std::vector<Tile> tiles_;
    int tileColumns_ = 0;
    Rect view_;
    float pixelsPerUnit_ = 1;
    const Placement* placement_ = nullptr;
    std::optional<Lens> lens_;
    std::optional<Lens::Projector> project_;
};

}  // namespace quintaro
