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
constexpr float kGlowsInFull = 1;
constexpr float kMostGlows = 2;

const TexturePage kPlainPage{2, 2, "", std::vector<uint32_t>(4, UINT32_MAX)};

/// A projected quad drawn with one affine mapping bends its picture by about a quarter of its size in pixels times
/// the share by which its far corner lies deeper than its near one; cutting it into n by n pieces divides that by n
/// squared. It is cut until the bend is at most this many pixels.
constexpr float kMostBendPixels = 1.5f;
constexpr int kMostPieces = 8;

std::array<uint8_t, 4> Bytes(Colour colour) {
    const Colour scaled = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<uint8_t>(scaled.r), static_cast<uint8_t>(scaled.g), static_cast<uint8_t>(scaled.b),
            static_cast<uint8_t>(scaled.a)};
}

/// The area of a polygon after cutting it to a rectangle.
double ClippedArea(std::vector<Vec2> polygon, const Rect& box) {
    const auto cut = [&](auto inside, auto cross) {
        std::vector<Vec2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) kept.push_back(a);
            if (inside(a) != inside(b)) kept.push_back(cross(a, b));
        }
        polygon = std::move(kept);
    };
    const auto atX = [](float x) { return [x](Vec2 a, Vec2 b) { return Lerp(a, b, (x - a.x) / (b.x - a.x)); }; };
    const auto atY = [](float y) { return [y](Vec2 a, Vec2 b) { return Lerp(a, b, (y - a.y) / (b.y - a.y)); }; };
    cut([&](Vec2 p) { return p.x >= box.min.x; }, atX(box.min.x));
    cut([&](Vec2 p) { return p.x <= box.max.x; }, atX(box.max.x));
    cut([&](Vec2 p) { return p.y >= box.min.y; }, atY(box.min.y));
    cut([&](Vec2 p) { return p.y <= box.max.y; }, atY(box.max.y));
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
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
    lens_ = CurrentLens();
    project_.reset();
    if (lens_) project_ = lens_->projector();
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
    const float axes = std::max(glm::length(placement_->xAxis), glm::length(placement_->yAxis));
    if (placement_->projected && lens_)
        return pixelsPerUnit_ * axes * lens_->focal() / std::max(placement_->depth, 1e-3f);
    return pixelsPerUnit_ * axes;
}

std::optional<Rect> DrawList::SeenPlaneBox() const {
    if (!placement_->projected || !lens_) return std::nullopt;
    const Placement& at = *placement_;
    const Rect seen = at.clip ? at.clip->Intersection(view_) : view_;
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : CornersOf(seen)) {
        const std::optional<Vec2> onPlane = lens_->OntoPlane(corner, at.origin, at.xAxis, at.yAxis);
        if (!onPlane) return std::nullopt;
        box = {glm::min(box.min, *onPlane), glm::max(box.max, *onPlane)};
    }
    return box;
}

void DrawList::AddPicture(Picture picture, const Affine& transform, const Paint& paint) {
    if (!picture) return;
    Corners corners = CornersOf(picture.bounds());
    for (Vec2& corner : corners) corner = transform(corner);
    AddQuad(*picture.info()->page, corners, CornersOf({UvOf(picture, {0, 0}), UvOf(picture, {1, 1})}), paint);
}

void DrawList::AddPart(Picture picture, const Rect& box, const Rect& part, const Paint& paint) {
    if (!picture) return AddQuad(kPlainPage, CornersOf(box), CornersOf({Vec2(0.5f), Vec2(0.5f)}), paint);
    AddQuad(*picture.info()->page, CornersOf(box), CornersOf({UvOf(picture, part.min), UvOf(picture, part.max)}),
            paint);
}

void DrawList::AddQuad(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint) {
    if (placement_->projected) return AddProjected(page, corners, uvs, paint);
    const Affine toView = placement_->flat();
    Corners placed;
    for (size_t i = 0; i < corners.size(); ++i) placed[i] = toView(corners[i]);
    AddPlaced(page, placed, uvs, paint);
}

void DrawList::AddProjected(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint) {
    if (!lens_) return;
    const Placement& at = *placement_;
    const auto inWorld = [&](Vec2 local) { return at.origin + at.xAxis * local.x + at.yAxis * local.y; };
    float nearest = std::numeric_limits<float>::max(), farthest = 0;
    Rect seenBox{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : corners) {
        const auto seen = (*project_)(inWorld(corner));
        if (!seen) return;  // what reaches behind the camera is not drawn
        nearest = std::min(nearest, seen->depth);
        farthest = std::max(farthest, seen->depth);
        seenBox = {glm::min(seenBox.min, seen->view), glm::max(seenBox.max, seen->view)};
    }
    if (!seenBox.Overlaps(at.clip ? at.clip->Intersection(view_) : view_)) return;
    const Vec2 size = seenBox.size() * pixelsPerUnit_;
    const float bend = std::max(size.x, size.y) * (farthest / nearest - 1) / 4;
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / kMostBendPixels))), 1, kMostPieces);
    // Bilinear over the quad's corners, which keeps pieces of a picture's part within that part.
    const auto mix = [](const Corners& c, float u, float v) {
        return Lerp(Lerp(c[0], c[1], u), Lerp(c[3], c[2], u), v);
    };
    for (int j = 0; j < pieces; ++j) {
        for (int i = 0; i < pieces; ++i) {
            const float u0 = static_cast<float>(i) / pieces, u1 = static_cast<float>(i + 1) / pieces;
            const float v0 = static_cast<float>(j) / pieces, v1 = static_cast<float>(j + 1) / pieces;
            const std::array<Vec2, 4> at4{Vec2(u0, v0), Vec2(u1, v0), Vec2(u1, v1), Vec2(u0, v1)};
            Corners placed, pieceUvs;
            for (size_t k = 0; k < 4; ++k) {
                placed[k] = (*project_)(inWorld(mix(corners, at4[k].x, at4[k].y)))->view;
                pieceUvs[k] = mix(uvs, at4[k].x, at4[k].y);
            }
            AddPlaced(page, placed, pieceUvs, paint);
        }
    }
}

void DrawList::AddPlaced(const TexturePage& page, const Corners& placed, const Corners& uvs, const Paint& paint) {
    float alpha = Clamp01(paint.colour.a * placement_->alpha);
    if (alpha < kLeastVisibleAlpha) return;
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : placed) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    box = box.Intersection(placement_->clip ? placement_->clip->Intersection(view_) : view_);
    if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;
    if ((paint.additive || paint.fadesInCrowds) && box.size().x * box.size().y >= kLeastGlowArea)
        alpha *= AdmitGlow(box);
    if (alpha < kLeastVisibleAlpha) return;

    auto& vertices = BatchFor(page, box).vertices;
    const auto add = [&](Colour colour) {
        const auto bytes = Bytes(colour);
        for (size_t i = 0; i < placed.size(); ++i) vertices.push_back({placed[i], bytes, uvs[i]});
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

double DrawList::AreaDrawn() const {
    const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    double area = 0;
    for (const auto& batch : batches_) {
        const Rect box = batch.clip ? batch.clip->Intersection(view) : view;
        for (size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
            area += ClippedArea({batch.vertices[i].position, batch.vertices[i + 1].position,
                                 batch.vertices[i + 2].position, batch.vertices[i + 3].position},
                                box);
        }
    }
    return area;
}

}  // namespace quintaro
