#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/picture_info.h"

namespace quintaro {
namespace {

constexpr float kTileSide = 32;
constexpr float kLeastVisibleAlpha = 0.004f;
/// Added light of this area or more is a glow; what is smaller is a spark, and always drawn.
constexpr float kLeastGlowArea = 160 * 160;
/// So many glows on one spot are drawn in full; from there they fade, and from the second number on they are left out.
constexpr float kGlowsInFull = 1.5f;
constexpr float kMostGlows = 3;
/// On a quad of fewer pixels than this, leaving its clear parts out saves less than the corners cost.
constexpr float kLeastPartedPixels = 48 * 48;

const TexturePage kPlainPage{2, 2, "", std::vector<uint32_t>(4, UINT32_MAX)};

std::array<uint8_t, 4> Bytes(Colour colour) {
    const Colour scaled = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<uint8_t>(scaled.r), static_cast<uint8_t>(scaled.g), static_cast<uint8_t>(scaled.b),
            static_cast<uint8_t>(scaled.a)};
}

}  // namespace

void DrawList::Build(float pixelsPerUnit) {
    struct Shown {
        const Graphic* graphic;
        Placement placement;
    };
    std::vector<Shown> shown;
    WalkScene(WalkFor::Drawing, [&](Object& object, const Placement& placement) {
        for (const auto& component : object.componentList()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->enabled()) shown.push_back({graphic, placement});
        }
    });
    std::vector<const Shown*> sorted;
    for (const Shown& item : shown) sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, [](const Shown* item) { return item->placement.rank(); });

    pixelsPerUnit_ = pixelsPerUnit;
    view_ = {-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    const glm::ivec2 tiles = view_.size() / kTileSide + 1.0f;
    tileColumns_ = tiles.x;
    tiles_.assign(tiles.x * tiles.y, {});
    batches_.clear();
    for (const Shown* item : sorted) {
        placement_ = &item->placement;
        Guarded([&] { item->graphic->Draw(*this); });
    }
}

DrawList::Corners DrawList::CornersOf(const Rect& box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

Vec2 DrawList::UvOf(Picture picture, Vec2 fraction) {
    const Rect& area = picture.info()->area;
    return area.min + area.size() * Vec2(fraction.x, 1 - fraction.y);
}

float DrawList::PixelScale() const {
    return pixelsPerUnit_ * std::max(glm::length(placement_->flat().x), glm::length(placement_->flat().y));
}

void DrawList::AddPicture(Picture picture, const Affine& transform, const Paint& paint) {
    if (!picture) return;
    Corners corners = CornersOf(picture.bounds());
    for (Vec2& corner : corners) corner = transform(corner);
    AddQuad(*picture.info()->page, corners, CornersOf({UvOf(picture, {0, 0}), UvOf(picture, {1, 1})}), paint,
            picture.info()->covered);
}

void DrawList::AddPart(Picture picture, const Rect& box, const Rect& part, const Paint& paint) {
    if (!picture) return AddQuad(kPlainPage, CornersOf(box), CornersOf({Vec2(0.5f), Vec2(0.5f)}), paint);
    AddQuad(*picture.info()->page, CornersOf(box), CornersOf({UvOf(picture, part.min), UvOf(picture, part.max)}),
            paint);
}

void DrawList::AddQuad(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint,
                       std::span<const Corners> parts) {
    float alpha = Clamp01(paint.colour.a * placement_->alpha);
    if (alpha < kLeastVisibleAlpha) return;
    const Affine toView = placement_->flat();
    Corners placed;
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (size_t i = 0; i < corners.size(); ++i) {
        placed[i] = toView(corners[i]);
        box = {glm::min(box.min, placed[i]), glm::max(box.max, placed[i])};
    }
    box = box.Intersection(placement_->clip ? placement_->clip->Intersection(view_) : view_);
    if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;
    if (paint.additive && box.size().x * box.size().y >= kLeastGlowArea) alpha *= AdmitGlow(box);
    if (alpha < kLeastVisibleAlpha) return;

    auto& vertices = BatchFor(page, box).vertices;
    if (box.size().x * box.size().y * pixelsPerUnit_ * pixelsPerUnit_ < kLeastPartedPixels) parts = {};
    const auto add = [&](Colour colour) {
        const auto bytes = Bytes(colour);
        if (parts.empty()) {
            for (size_t i = 0; i < placed.size(); ++i) vertices.push_back({placed[i], bytes, uvs[i]});
        }
        // The quad is a parallelogram, so a part's corners lie at the same fractions of it in the view and in the page.
        const auto at = [](const Corners& quad, Vec2 fraction) {
            return quad[0] + (quad[1] - quad[0]) * fraction.x + (quad[3] - quad[0]) * fraction.y;
        };
        for (const Corners& part : parts) {
            for (const Vec2& fraction : part) {
                vertices.push_back({at(placed, fraction), bytes, at(uvs, fraction)});
            }
        }
    };
    const Vec3 tint = Vec3(paint.colour) * alpha;
    add(Colour(tint * (1 + std::min(paint.brightness, 0.0f)), paint.additive ? 0 : alpha));
    if (paint.brightness > 0) add(Colour(tint * paint.brightness, 0));
}

template <class Visit>
void DrawList::ForTilesOf(const Rect& box, Visit visit) {
    const glm::ivec2 first = (box.min - view_.min) / kTileSide, last = (box.max - view_.min) / kTileSide;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(tiles_[x + y * tileColumns_]);
    }
}

DrawList::Batch& DrawList::BatchFor(const TexturePage& page, const Rect& box) {
    uint16_t index = 0;
    ForTilesOf(box, [&](const Tile& tile) { index = std::max(index, tile.topBatch); });
    while (index < batches_.size() && (batches_[index].page != &page || batches_[index].clip != placement_->clip))
        ++index;
    if (index == batches_.size()) batches_.push_back({&page, placement_->clip});
    ForTilesOf(box, [&](Tile& tile) { tile.topBatch = index; });
    return batches_[index];
}

float DrawList::AdmitGlow(const Rect& box) {
    int tiles = 0, glows = 0;
    ForTilesOf(box, [&](const Tile& tile) {
        ++tiles;
        glows += tile.glows;
    });
    const float share = Clamp01((kMostGlows - static_cast<float>(glows) / tiles) / (kMostGlows - kGlowsInFull));
    if (share > 0) ForTilesOf(box, [](Tile& tile) { ++tile.glows; });
    return share;
}

}  // namespace quintaro
