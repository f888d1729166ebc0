#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/scene_walk.h"

namespace quintaro {

struct TexturePage;

struct Paint {
    Colour colour = kWhite;
    float brightness = 0;
    bool additive = false;
};

/// One frame's picture as batches of quads, in the view's units. A quad joins the earliest batch of its texture that
/// nothing lying under it follows, so alternating atlases cost few draw calls. Glows that pile up on one
/// spot fade out, since more of them would only turn it white.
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

    /// The picture at its own size.
    void AddPicture(Picture picture, const Affine& transform, const Paint& paint);
    /// A part of the picture, given as fractions from its bottom left, stretched over `box`; plain colour without one.
    void AddPart(Picture picture, const Rect& box, const Rect& part, const Paint& paint);
    /// Of a large quad only the `parts`, given by their corners as fractions of it from its corner `min`, are drawn
    /// when there are any.
    void AddQuad(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint,
                 std::span<const Corners> parts = {});

    /// Screen pixels for a unit of the object being drawn.
    float PixelScale() const;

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
    /// Counts a glow over `box`, and answers the share of its light that there is still room for.
    float AdmitGlow(const Rect& box);

    std::vector<Batch> batches_;
    std::vector<Tile> tiles_;
    int tileColumns_ = 0;
    Rect view_;
    float pixelsPerUnit_ = 1;
    const Placement* placement_ = nullptr;
};

}  // namespace quintaro
