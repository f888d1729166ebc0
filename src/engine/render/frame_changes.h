#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace quintaro {

/// A rectangle of the window's pixels, from `min` to before `max`, `min` at the top left.
struct PixelBox {
    glm::ivec2 min{0, 0};
    glm::ivec2 max{0, 0};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    int64_t Area() const { return Empty() ? 0 : int64_t{max.x - min.x} * (max.y - min.y); }
    bool Overlaps(const PixelBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    PixelBox Intersection(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    PixelBox Union(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const PixelBox&) const = default;
};

/// Where a frame's picture differs from the one before it, told from the quads of the two frames' batches in the
/// order the renderer draws them. The quads that the two have in common, in the same order, are matched; a pixel that
/// no other quad of either frame touches is covered by the same quads in the same order in both, and so looks the
/// same. What differs is given as a few rectangles that hold every unmatched quad.
class FrameChanges {
public:
    struct Changes {
        /// The whole view is to be drawn: there was no frame before, or most of it differs.
        bool all = false;
        /// There was no frame before to compare with.
        bool first = false;
        /// Otherwise the rectangles to draw again; none when the picture is the same.
        std::vector<PixelBox> regions;

        int64_t Area() const;
    };

    /// The batches of a frame, in the view's units, against those of the frame compared before it, in the window's
    /// pixels as the screen lies now.
    Changes Compare(std::span<const DrawList::Batch> batches);
    /// The next frame is drawn whole, as after a scene switch, a new size or a lost picture.
    void Forget() { known_ = false; }

    /// The window's pixels that a box of the view's units touches, edges and filtering included.
    static PixelBox PixelsTouched(const Rect& box);

    /// At most so many rectangles a frame: each costs a pass over the batches.
    static constexpr int kMostRegions = 16;
    /// From this share of the view on, all of it is drawn.
    static constexpr double kWholeShare = 0.5;

private:
    struct Quad {
        uint64_t key;
        PixelBox box;
    };

    void Note(const PixelBox& box);

    std::vector<Quad> last_;
    std::vector<Quad> next_;
    std::vector<PixelBox> regions_;
    bool known_ = false;
};

}  // namespace quintaro
