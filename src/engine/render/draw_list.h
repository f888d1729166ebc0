#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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
    /// Its picture covers every pixel of its quad.
    bool opaque = false;
};

/// How a part of `graphic` in `tint` is drawn.
Paint PaintOf(const Graphic& graphic, Colour tint, float extraBrightness = 0, bool extraAdditive = false);

/// One frame's picture as batches of quads, in the view's units. A quad joins the earliest batch of its texture that
/// nothing lying under it follows, so alternating atlases cost few draw calls. Glows, and large effects that say so,
/// fade out where they pile up on one spot, since more of them would only turn it white, and the sooner the more of
/// the view the frame's glows have covered. A large upright quad, such
/// as a backdrop, leaves out the rectangle that opaque pictures drawn after it hide, such as a board's tiles.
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
    /// A quad as the list placed it, with the object that drew it: kept only while `TraceObjects` is on, for checks
    /// of what a player sees.
    struct Traced {
        const Object* object;
        /// Later quads lie over earlier ones.
        uint32_t number;
        /// In the view's units, cut to the view and the clip.
        Rect box;
        /// Of the quad's own box, the share that lies inside the view and the clip.
        float shownShare;
        float alpha;
        bool additive;
    };
    /// Takes batches as they are finished, while the rest of the list is still being built, so that drawing them can
    /// begin meanwhile. Nothing added later joins a batch once it has been taken.
    struct HandOff {
        /// Whether the batches can be drawn now; where they cannot (their pictures are still to be loaded, say),
        /// they and all after them go at the end.
        std::function<bool(std::span<const Batch>)> ready;
        std::function<void(std::span<const Batch>)> take;
    };

    /// Collects everything that the scene shows; with `leaveOutHidden` off, backdrops are drawn whole. With
    /// `handOff`, every batch goes to it once, in order: some as soon as the part of the frame before them covers
    /// enough of the view to be worth drawing on its own, and the rest at the end.
    void Build(float pixelsPerUnit, bool leaveOutHidden = true, const HandOff* handOff = nullptr);
    const std::vector<Batch>& batches() const { return batches_; }
    /// The view units that the quads cover inside the view and their clips, and inside `within` where given, overlaps
    /// counted as often as they are drawn.
    double AreaDrawn(const std::optional<Rect>& within = std::nullopt) const;
    /// Whether the next builds keep `traced`.
    void TraceObjects(bool on) { tracing_ = on; }
    const std::vector<Traced>& traced() const { return traced_; }

    /// The picture at its own size.
    void AddPicture(Picture picture, const Affine& transform, const Paint& paint);
    /// A part of the picture, given as fractions from its bottom left, stretched over `box`; plain colour without one.
    void AddPart(Picture picture, const Rect& box, const Rect& part, const Paint& paint);
    void AddQuad(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint);
    /// Plain colour over `corners`, each corner in its own shade (times the paint's colour), blended between them.
    using Shades = std::array<Colour, 4>;
    void AddShaded(const Corners& corners, const Shades& shades, const Paint& paint);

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
    /// A large upright quad, which may have a part that later quads hide.
    struct Backdrop {
        size_t batch;
        size_t firstVertex;
        size_t vertices;
        uint32_t number;
        Rect box;
    };
    /// What an opaque upright quad hides, and its number in the order of drawing.
    struct Hider {
        Rect box;
        uint32_t number;
    };

    template <class Visit>
    void ForTilesOf(const Rect& box, Visit visit);
    Batch& BatchFor(const TexturePage& page, const Rect& box);
    /// Adds corners already in the view's space.
    void AddPlaced(const TexturePage& page, const Corners& placed, const Corners& uvs, const Paint& paint,
                   const Shades* shades = nullptr);
    /// Projects a quad of a projected object, in pieces where one affine mapping would bend its picture visibly.
    void AddProjected(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint,
                      const Shades* shades = nullptr);
    /// Counts a glow over `box`, and answers the share of its light that there is still room for.
    float AdmitGlow(const Rect& box);
    /// The square of the view at a place on its grid of squares.
    Rect SquareAt(glm::ivec2 at) const;
    /// For each square of the view, the number of the latest quad from which on the opaque quads drawn hide it
    /// together: a quad numbered below it is hidden there. 0 where nothing hides it.
    std::vector<uint32_t> HiddenFrom() const;
    /// The largest rectangle of the view's squares inside `box` that opaque quads drawn after the quad numbered
    /// `number` hide together; absent when it is too small to be worth cutting out.
    std::optional<Rect> HiddenAfter(const Rect& box, uint32_t number, const std::vector<uint32_t>& hiddenFrom) const;
    /// Cuts out of each backdrop what later quads hide.
    void LeaveOutHidden();
    /// Gives `handOff` the batches not yet taken, each backdrop among them cut first by what hides it so far; false
    /// when it cannot take them.
    bool HandOffFinished(const HandOff& handOff, bool leaveOutHidden);

    struct Shown {
        const Graphic* graphic;
        Placement placement;
    };
    struct Ranked {
        std::pair<decltype(Placement().rank()), int> rank;
        const Shown* shown;
    };

    std::vector<Batch> batches_;
    /// The vertex lists of the last frame's batches, emptied, for this frame's to reuse.
    std::vector<std::vector<Vertex>> spareVertices_;
    std::vector<Shown> shown_;
    std::vector<Ranked> sorted_;
    std::vector<Tile> tiles_;
    std::vector<Backdrop> backdrops_;
    std::vector<Hider> opaque_;
    uint32_t quadsAdded_ = 0;
    /// The batches taken by a hand-off, which nothing may join any more.
    size_t handedOff_ = 0;
    /// The view units covered by the quads added since the last hand-off.
    double areaSinceHandOff_ = 0;
    /// The area of the glows drawn so far in this frame, each by the share of its light that was let through.
    double glowArea_ = 0;
    int tileColumns_ = 0;
    Rect view_;
    float pixelsPerUnit_ = 1;
    const Placement* placement_ = nullptr;
    const Object* drawing_ = nullptr;
    bool tracing_ = false;
    std::vector<Traced> traced_;
    std::optional<Lens> lens_;
    std::optional<Lens::Projector> project_;
};

}  // namespace quintaro
