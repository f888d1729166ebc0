#include "engine/render/frame_changes.h"

#include <bit>
#include <functional>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/picture_info.h"

namespace quintaro {
namespace {

/// How far ahead in the last frame's quads a quad of this frame is looked for: an effect that starts or ends adds or
/// takes away a few, while a long search would only match a quad that moved out of its place by chance.
constexpr size_t kLookAhead = 64;
/// Two rectangles become one where that adds at most so many pixels: a pass of its own costs more.
constexpr int64_t kMergeSlack = 16 * 16;
/// Pixels that a quad's drawing may reach beyond its box, by rounding and by filtering.
constexpr int kEdge = 1;

uint64_t Mixed(uint64_t seed, uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

uint64_t BitsOf(float value) {
    return std::bit_cast<uint32_t>(value);
}

/// What the batch lends each of its quads: its picture as it stands and its clip.
uint64_t KeyOfBatch(const DrawList::Batch& batch) {
    uint64_t key = Mixed(0, reinterpret_cast<uintptr_t>(batch.page));
    // A page made while the game runs, such as the glyphs', changes under the same address.
    if (batch.page->resource.empty()) key = Mixed(key, static_cast<uint64_t>(batch.page->version));
    if (batch.clip) {
        for (const float side : {batch.clip->min.x, batch.clip->min.y, batch.clip->max.x, batch.clip->max.y})
            key = Mixed(key, BitsOf(side));
    }
    return key;
}

/// Joins the two regions that grow least by it, in turn, until at most `most` are left.
void MergeDownTo(std::vector<PixelBox>& regions, size_t most) {
    while (regions.size() > most) {
        size_t bestA = 0, bestB = 1;
        int64_t leastGrowth = INT64_MAX;
        for (size_t a = 0; a < regions.size(); ++a) {
            for (size_t b = a + 1; b < regions.size(); ++b) {
                const int64_t growth = regions[a].Union(regions[b]).Area() - regions[a].Area() - regions[b].Area();
                if (growth < leastGrowth) std::tie(leastGrowth, bestA, bestB) = std::tuple(growth, a, b);
            }
        }
        regions[bestA] = regions[bestA].Union(regions[bestB]);
        regions.erase(regions.begin() + static_cast<ptrdiff_t>(bestB));
    }
}

}  // namespace

int64_t FrameChanges::Changes::Area() const {
    int64_t area = 0;
    for (const PixelBox& region : regions) area += region.Area();
    return area;
}

PixelBox FrameChanges::PixelsTouched(const Rect& box) {
    const Vec2 a = Screen::ViewToPixel(box.min), b = Screen::ViewToPixel(box.max);
    const Vec2 low = glm::min(a, b), high = glm::max(a, b);
    return {glm::ivec2(glm::floor(low)) - kEdge, glm::ivec2(glm::ceil(high)) + kEdge};
}

FrameChanges::Changes FrameChanges::Compare(std::span<const DrawList::Batch> batches) {
    const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    const PixelBox shown = PixelsTouched(view);
    next_.clear();
    for (const DrawList::Batch& batch : batches) {
        const uint64_t batchKey = KeyOfBatch(batch);
        const Rect within = batch.clip ? batch.clip->Intersection(view) : view;
        for (size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
            const std::string_view bytes(reinterpret_cast<const char*>(&batch.vertices[first]),
                                         4 * sizeof(DrawList::Vertex));
            Rect box{batch.vertices[first].position, batch.vertices[first].position};
            for (size_t corner = first + 1; corner < first + 4; ++corner) {
                box.min = glm::min(box.min, batch.vertices[corner].position);
                box.max = glm::max(box.max, batch.vertices[corner].position);
            }
            box = box.Intersection(within);
            if (box.max.x <= box.min.x || box.max.y <= box.min.y) continue;
            next_.push_back({Mixed(batchKey, std::hash<std::string_view>()(bytes)), PixelsTouched(box)});
        }
    }

    Changes changes;
    if (!std::exchange(known_, true)) {
        changes.all = changes.first = true;
    } else {
        regions_.clear();
        // Matched in order: each of this frame's quads takes the first like it among the next of the last frame's.
        size_t last = 0;
        for (const Quad& quad : next_) {
            const size_t end = std::min(last_.size(), last + kLookAhead);
            size_t found = last;
            while (found < end && last_[found].key != quad.key) ++found;
            if (found == end) {
                Note(quad.box);
                continue;
            }
            for (; last < found; ++last) Note(last_[last].box);
            ++last;
        }
        for (; last < last_.size(); ++last) Note(last_[last].box);
        MergeDownTo(regions_, kMostRegions);
        for (PixelBox& region : regions_) region = region.Intersection(shown);
        std::erase_if(regions_, [](const PixelBox& region) { return region.Empty(); });
        changes.regions = regions_;
        changes.all = changes.Area() >= kWholeShare * static_cast<double>(shown.Area());
    }
    if (changes.all) changes.regions.clear();
    std::swap(last_, next_);
    return changes;
}

/// Joins the box to a region that it adds little to, and that region to others in turn; else it starts one.
void FrameChanges::Note(const PixelBox& box) {
    PixelBox grown = box;
    for (size_t i = 0; i < regions_.size();) {
        const PixelBox joined = regions_[i].Union(grown);
        if (joined.Area() - regions_[i].Area() - grown.Area() > kMergeSlack) {
            ++i;
            continue;
        }
        grown = joined;
        regions_.erase(regions_.begin() + static_cast<ptrdiff_t>(i));
        i = 0;
    }
    regions_.push_back(grown);
    // Scattered sparks would make many, and each merge looks at every pair.
    if (regions_.size() > 4 * kMostRegions) MergeDownTo(regions_, kMostRegions);
}

}  // namespace quintaro
