#include "engine/render/draw_list.h"

#include "engine/base/prefetch.h"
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
/// Once the glows of a frame have covered this share of the view, a glow fades where one already lies, and from the
/// second share on it is drawn in full only where none does, and left out where more than the third number lie.
constexpr float kGlowingViews = 0.2f;
constexpr float kFullOfGlowViews = 0.4f;
constexpr float kCrowdedGlowsInFull = 0;
constexpr float kCrowdedMostGlows = 0.6f;
/// A quad that covers this share of the view is a backdrop, which leaves out what later opaque quads hide.
constexpr float kLeastBackdropShare = 1.0f / 8;
/// The squares that a hidden part must span to be cut out: a smaller hole would add edges for few pixels.
constexpr int kLeastHiddenSquares = 16;
constexpr float kOpaqueAlpha = 0.999f;
/// What of a graphic is asked for ahead of its drawing.
constexpr size_t kPrefetchedBytes = 256;
/// The share of the view that the quads since the last hand-off must cover before they are handed off: drawing
/// begins early, while each hand-off keeps later quads out of earlier batches, at the cost of a draw call now and then.
constexpr double kHandOffViews = 1.5;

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

constexpr float kSlack = 0.01f;

bool Same(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack;
}

/// Whether the corners, anticlockwise from the first, are those of a rectangle along the axes from its lower left.
bool IsUpright(const DrawList::Corners& placed) {
    return Same(placed[1], {placed[2].x, placed[0].y}) && Same(placed[3], {placed[0].x, placed[2].y}) &&
           placed[0].x < placed[2].x && placed[0].y < placed[2].y;
}

/// Whether the corners make a rectangle along the axes, turned or mirrored.
bool IsAlongAxes(const DrawList::Corners& placed) {
    return (Same(placed[1], {placed[2].x, placed[0].y}) && Same(placed[3], {placed[0].x, placed[2].y})) ||
           (Same(placed[1], {placed[0].x, placed[2].y}) && Same(placed[3], {placed[2].x, placed[0].y}));
}

/// Whether the rectangles together cover `square` whole: in each slab between their sides, those that span it must
/// leave no gap from its bottom to its top.
bool Covers(const std::vector<Rect>& rects, const Rect& square) {
    // Asked for hundreds of squares a frame, so the lists are kept.
    thread_local std::vector<float> sides;
    thread_local std::vector<std::pair<float, float>> spans;
    sides.assign({square.min.x, square.max.x});
    for (const Rect& rect : rects) {
        for (const float x : {rect.min.x, rect.max.x}) {
            if (x > square.min.x && x < square.max.x) sides.push_back(x);
        }
    }
    std::ranges::sort(sides);
    for (size_t i = 0; i + 1 < sides.size(); ++i) {
        if (sides[i] == sides[i + 1]) continue;
        spans.clear();
        for (const Rect& rect : rects) {
            if (rect.min.x <= sides[i] && rect.max.x >= sides[i + 1]) spans.emplace_back(rect.min.y, rect.max.y);
        }
        std::ranges::sort(spans);
        float reached = square.min.y;
        for (const auto& [from, to] : spans) {
            if (from > reached) break;
            reached = std::max(reached, to);
        }
        if (reached < square.max.y) return false;
    }
    return true;
}

/// The pieces of an upright quad that lie around `hole`, each with the same part of the picture as before.
void AddAroundHole(std::span<const DrawList::Vertex> quad, const Rect& hole, std::vector<DrawList::Vertex>& pieces) {
    const Rect whole{quad[0].position, quad[2].position};
    const Rect cut = hole.Intersection(whole);
    const auto uvAt = [&](Vec2 point) {
        const Vec2 at = (point - whole.min) / whole.size();
        return Lerp(Lerp(quad[0].uv, quad[1].uv, at.x), Lerp(quad[3].uv, quad[2].uv, at.x), at.y);
    };
    for (const Rect& piece : {Rect{whole.min, {whole.max.x, cut.min.y}}, Rect{{whole.min.x, cut.max.y}, whole.max},
                              Rect{{whole.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                              Rect{{cut.max.x, cut.min.y}, {whole.max.x, cut.max.y}}}) {
        if (!(piece.min.x < piece.max.x && piece.min.y < piece.max.y)) continue;
        for (const Vec2& corner : DrawList::CornersOf(piece)) pieces.push_back({corner, quad[0].colour, uvAt(corner)});
    }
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

void DrawList::Build(float pixelsPerUnit, bool leaveOutHidden, const HandOff* handOff) {
    // The lists are kept from frame to frame, so that a frame allocates next to nothing.
    std::vector<Shown>& shown = shown_;
    shown.clear();
    WalkScene(WalkFor::Drawing, [&](Object& object, const Placement& placement) {
        for (const auto& component : object.componentList()) {
            if (component->type().graphic && component->enabled())
                shown.push_back({static_cast<const Graphic*>(component.get()), placement});
        }
    });
    std::vector<Ranked>& sorted = sorted_;
    sorted.clear();
    // Of two equal ranks the earlier in the walk goes first: with its place in the walk as part of the key, a plain
    // sort keeps that order without the stable sort's buffer.
    for (const Shown& item : shown) sorted.push_back({{item.placement.rank(), static_cast<int>(sorted.size())}, &item});
    std::ranges::sort(sorted, {}, &Ranked::rank);

    pixelsPerUnit_ = pixelsPerUnit;
    lens_ = CurrentLens();
    project_.reset();
    if (lens_) project_ = lens_->projector();
    view_ = {-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    const glm::ivec2 tiles = view_.size() / kTileSide + 1.0f;
    tileColumns_ = tiles.x;
    tiles_.assign(tiles.x * tiles.y, {});
    for (Batch& batch : batches_) {
        batch.vertices.clear();
        spareVertices_.push_back(std::move(batch.vertices));
    }
    batches_.clear();
    backdrops_.clear();
    opaque_.clear();
    quadsAdded_ = 0;
    traced_.clear();
    glowArea_ = 0;
    handedOff_ = 0;
    areaSinceHandOff_ = 0;
    const double handOffArea = kHandOffViews * view_.size().x * view_.size().y;
    // Once the batches cannot be taken, nor can any list that holds them: the rest waits for the end.
    bool handingOff = handOff != nullptr;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // In the order of drawing the graphics lie all over memory: the next is fetched while this one draws.
        if (i + 1 < sorted.size()) Prefetch(sorted[i + 1].shown->graphic, kPrefetchedBytes);
        const Shown* item = sorted[i].shown;
        placement_ = &item->placement;
        drawing_ = item->graphic->object().get();
        Guarded([&] { item->graphic->Draw(*this); });
        if (handingOff && areaSinceHandOff_ >= handOffArea) handingOff = HandOffFinished(*handOff, leaveOutHidden);
    }
    if (leaveOutHidden) LeaveOutHidden();
    if (handOff && handedOff_ < batches_.size()) handOff->take(std::span(batches_).subspan(handedOff_));
}

bool DrawList::HandOffFinished(const HandOff& handOff, bool leaveOutHidden) {
    const std::span<const Batch> finished = std::span(batches_).subspan(handedOff_);
    if (!handOff.ready(finished)) return false;
    // What is drawn later cannot take a part out of a backdrop that has been drawn already.
    if (leaveOutHidden) LeaveOutHidden();
    backdrops_.clear();
    handOff.take(finished);
    handedOff_ = batches_.size();
    areaSinceHandOff_ = 0;
    return true;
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
    Paint shown = paint;
    shown.opaque = picture.info()->opaque;
    AddQuad(*picture.info()->page, corners, CornersOf({UvOf(picture, {0, 0}), UvOf(picture, {1, 1})}), shown);
}

void DrawList::AddPart(Picture picture, const Rect& box, const Rect& part, const Paint& paint) {
    Paint shown = paint;
    shown.opaque = !picture || picture.info()->opaque;
    if (!picture) return AddQuad(kPlainPage, CornersOf(box), CornersOf({Vec2(0.5f), Vec2(0.5f)}), shown);
    AddQuad(*picture.info()->page, CornersOf(box), CornersOf({UvOf(picture, part.min), UvOf(picture, part.max)}),
            shown);
}

void DrawList::AddQuad(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint) {
    if (placement_->projected) return AddProjected(page, corners, uvs, paint);
    const Affine toView = placement_->flat();
    Corners placed;
    for (size_t i = 0; i < corners.size(); ++i) placed[i] = toView(corners[i]);
    AddPlaced(page, placed, uvs, paint);
}

void DrawList::AddShaded(const Corners& corners, const Shades& shades, const Paint& paint) {
    Paint shown = paint;
    shown.opaque = true;
    const Corners uvs = CornersOf({Vec2(0.5f), Vec2(0.5f)});
    if (placement_->projected) return AddProjected(kPlainPage, corners, uvs, shown, &shades);
    const Affine toView = placement_->flat();
    Corners placed;
    for (size_t i = 0; i < corners.size(); ++i) placed[i] = toView(corners[i]);
    AddPlaced(kPlainPage, placed, uvs, shown, &shades);
}

void DrawList::AddProjected(const TexturePage& page, const Corners& corners, const Corners& uvs, const Paint& paint,
                            const Shades* shades) {
    if (!lens_) return;
    const Placement& at = *placement_;
    const auto inWorld = [&](Vec2 local) { return at.origin + at.xAxis * local.x + at.yAxis * local.y; };
    float nearest = std::numeric_limits<float>::max(), farthest = 0;
    Rect seenBox{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    Corners seenCorners;
    for (size_t k = 0; k < corners.size(); ++k) {
        const auto seen = (*project_)(inWorld(corners[k]));
        if (!seen) return;  // what reaches behind the camera is not drawn
        nearest = std::min(nearest, seen->depth);
        farthest = std::max(farthest, seen->depth);
        seenBox = {glm::min(seenBox.min, seen->view), glm::max(seenBox.max, seen->view)};
        seenCorners[k] = seen->view;
    }
    if (!seenBox.Overlaps(at.clip ? at.clip->Intersection(view_) : view_)) return;
    const Vec2 size = seenBox.size() * pixelsPerUnit_;
    const float bend = std::max(size.x, size.y) * (farthest / nearest - 1) / 4;
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / kMostBendPixels))), 1, kMostPieces);
    // Most quads bend too little to cut: their corners are already projected.
    if (pieces == 1) return AddPlaced(page, seenCorners, uvs, paint, shades);
    // Bilinear over the quad's corners, which keeps pieces of a picture's part within that part.
    const auto mix = [](const auto& c, float u, float v) { return Lerp(Lerp(c[0], c[1], u), Lerp(c[3], c[2], u), v); };
    for (int j = 0; j < pieces; ++j) {
        for (int i = 0; i < pieces; ++i) {
            const float u0 = static_cast<float>(i) / pieces, u1 = static_cast<float>(i + 1) / pieces;
            const float v0 = static_cast<float>(j) / pieces, v1 = static_cast<float>(j + 1) / pieces;
            const std::array<Vec2, 4> at4{Vec2(u0, v0), Vec2(u1, v0), Vec2(u1, v1), Vec2(u0, v1)};
            Corners placed, pieceUvs;
            Shades pieceShades;
            for (size_t k = 0; k < 4; ++k) {
                placed[k] = (*project_)(inWorld(mix(corners, at4[k].x, at4[k].y)))->view;
                pieceUvs[k] = mix(uvs, at4[k].x, at4[k].y);
                if (shades) pieceShades[k] = mix(*shades, at4[k].x, at4[k].y);
            }
            AddPlaced(page, placed, pieceUvs, paint, shades ? &pieceShades : nullptr);
        }
    }
}

void DrawList::AddPlaced(const TexturePage& page, const Corners& placed, const Corners& uvs, const Paint& paint,
                         const Shades* shades) {
    float alpha = Clamp01(paint.colour.a * placement_->alpha);
    if (alpha < kLeastVisibleAlpha) return;
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : placed) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    const Rect whole = box;
    box = box.Intersection(placement_->clip ? placement_->clip->Intersection(view_) : view_);
    if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;
    if ((paint.additive || paint.fadesInCrowds) && box.size().x * box.size().y >= kLeastGlowArea)
        alpha *= AdmitGlow(box);
    if (alpha < kLeastVisibleAlpha) return;

    const uint32_t number = ++quadsAdded_;
    if (tracing_) {
        const float wholeArea = whole.size().x * whole.size().y;
        const float shown = wholeArea > 0 ? box.size().x * box.size().y / wholeArea : 1;
        traced_.push_back({drawing_, number, box, shown, alpha, paint.additive});
    }
    areaSinceHandOff_ += static_cast<double>(box.size().x) * box.size().y;
    const bool upright = IsUpright(placed);
    if (IsAlongAxes(placed) && paint.opaque && !paint.additive && !paint.fadesInCrowds && alpha >= kOpaqueAlpha) {
        opaque_.push_back({box, number});
    }

    Batch& batch = BatchFor(page, box);
    auto& vertices = batch.vertices;
    const size_t first = vertices.size();
    const auto add = [&](Colour colour) {
        const auto bytes = Bytes(colour);
        for (size_t i = 0; i < placed.size(); ++i) {
            // A shade darkens or lights the colour, which is premultiplied: its alpha stays the quad's.
            const Colour shaded = shades ? Colour(Vec3(colour) * Vec3((*shades)[i]), colour.a) : colour;
            vertices.push_back({placed[i], shades ? Bytes(shaded) : bytes, uvs[i]});
        }
    };
    const Vec3 tint = Vec3(paint.colour) * alpha;
    add(Colour(tint * (1 + std::min(paint.brightness, 0.0f)), paint.additive ? 0 : alpha));
    if (paint.brightness > 0) add(Colour(tint * paint.brightness, 0));
    if (upright && box.size().x * box.size().y >= kLeastBackdropShare * view_.size().x * view_.size().y) {
        backdrops_.push_back(
            {static_cast<size_t>(&batch - batches_.data()), first, vertices.size() - first, number, box});
        // What is drawn over a backdrop may hide a part of it, which a hand-off would draw: it waits for that.
        areaSinceHandOff_ = 0;
    }
}

Rect DrawList::SquareAt(glm::ivec2 at) const {
    const Vec2 min = view_.min + Vec2(at) * kTileSide;
    return {min, min + kTileSide};
}

std::vector<uint32_t> DrawList::HiddenFrom() const {
    std::vector<uint32_t> from(tiles_.size(), 0);
    // Only what is drawn after a backdrop, over one, can hide a part of it.
    const uint32_t earliest = backdrops_.front().number;
    Rect reach = backdrops_.front().box;
    for (const Backdrop& backdrop : backdrops_)
        reach = {glm::min(reach.min, backdrop.box.min), glm::max(reach.max, backdrop.box.max)};
    // The squares that one opaque quad hides whole, and for the others the quads that reach into them.
    struct Reaching {
        int square;
        uint32_t number;
        Rect box;
    };
    std::vector<Reaching> reaching;
    const glm::ivec2 squares(tileColumns_, static_cast<int>(tiles_.size()) / tileColumns_);
    for (const Hider& hider : opaque_) {
        if (hider.number <= earliest || !hider.box.Overlaps(reach)) continue;
        const Rect box = hider.box.Intersection(reach);
        const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((box.min - view_.min) / kTileSide)), 0);
        const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil((box.max - view_.min) / kTileSide)), squares);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Rect square = SquareAt({x, y});
                const int index = x + y * tileColumns_;
                if (hider.box.Intersection(square) == square) {
                    from[index] = std::max(from[index], hider.number);
                } else {
                    reaching.push_back({index, hider.number, hider.box});
                }
            }
        }
    }
    // Where only several quads together may hide a square, the latest ones are taken until they cover it.
    std::ranges::sort(reaching, [](const Reaching& a, const Reaching& b) {
        return a.square != b.square ? a.square < b.square : a.number > b.number;
    });
    std::vector<Rect> parts;
    for (auto group = reaching.begin(); group != reaching.end();) {
        const int index = group->square;
        const auto next = std::find_if(group, reaching.end(), [&](const Reaching& e) { return e.square != index; });
        const Rect square = SquareAt({index % tileColumns_, index / tileColumns_});
        parts.clear();
        for (auto entry = group; entry != next && entry->number > from[index]; ++entry) {
            parts.push_back(entry->box);
            if (Covers(parts, square)) {
                from[index] = entry->number;
                break;
            }
        }
        group = next;
    }
    return from;
}

std::optional<Rect> DrawList::HiddenAfter(const Rect& box, uint32_t number,
                                          const std::vector<uint32_t>& hiddenFrom) const {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil((box.min - view_.min) / kTileSide)), glm::ivec2(0));
    const glm::ivec2 end = glm::floor((box.max - view_.min) / kTileSide);
    const glm::ivec2 span = end - first;
    if (span.x <= 0 || span.y <= 0) return std::nullopt;
    const auto hidden = [&](int x, int y) { return hiddenFrom[first.x + x + (first.y + y) * tileColumns_] > number; };

    // The largest rectangle of hidden squares, row by row over the heights of the hidden runs ending in that row.
    std::vector<int> heights(span.x, 0), rising;
    int best = 0;
    glm::ivec4 found{};
    for (int y = 0; y < span.y; ++y) {
        for (int x = 0; x < span.x; ++x) heights[x] = hidden(x, y) ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= span.x; ++x) {
            const int height = x < span.x ? heights[x] : 0;
            while (!rising.empty() && heights[rising.back()] >= height) {
                const int top = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (top * (x - left) > best) {
                    best = top * (x - left);
                    found = {left, y + 1 - top, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    if (best < kLeastHiddenSquares) return std::nullopt;
    return Rect{SquareAt(first + glm::ivec2(found.x, found.y)).min,
                SquareAt(first + glm::ivec2(found.z, found.w) - 1).max};
}

void DrawList::LeaveOutHidden() {
    if (backdrops_.empty()) return;
    const std::vector<uint32_t> hiddenFrom = HiddenFrom();
    // The last first, so that the vertices of the earlier ones in the same batch stay where they were.
    for (auto backdrop = backdrops_.rbegin(); backdrop != backdrops_.rend(); ++backdrop) {
        const std::optional<Rect> hole = HiddenAfter(backdrop->box, backdrop->number, hiddenFrom);
        if (!hole) continue;
        std::vector<Vertex>& vertices = batches_[backdrop->batch].vertices;
        const std::span<const Vertex> quads(vertices.data() + backdrop->firstVertex, backdrop->vertices);
        std::vector<Vertex> pieces;
        for (size_t i = 0; i < quads.size(); i += 4) AddAroundHole(quads.subspan(i, 4), *hole, pieces);
        const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(backdrop->firstVertex);
        vertices.insert(vertices.erase(first, first + static_cast<std::ptrdiff_t>(backdrop->vertices)), pieces.begin(),
                        pieces.end());
    }
}

template <class Visit>
void DrawList::ForTilesOf(const Rect& box, Visit visit) {
    const glm::ivec2 first = (box.min - view_.min) / kTileSide, last = (box.max - view_.min) / kTileSide;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(tiles_[x + y * tileColumns_]);
    }
}

DrawList::Batch& DrawList::BatchFor(const TexturePage& page, const Rect& box) {
    auto index = static_cast<uint16_t>(handedOff_);
    ForTilesOf(box, [&](const Tile& tile) { index = std::max(index, tile.topBatch); });
    while (index < batches_.size() && (batches_[index].page != &page || batches_[index].clip != placement_->clip))
        ++index;
    if (index == batches_.size()) {
        batches_.push_back({&page, placement_->clip});
        if (!spareVertices_.empty()) {
            batches_.back().vertices = std::move(spareVertices_.back());
            spareVertices_.pop_back();
        }
    }
    ForTilesOf(box, [&](Tile& tile) { tile.topBatch = index; });
    return batches_[index];
}

float DrawList::AdmitGlow(const Rect& box) {
    int tiles = 0, glows = 0;
    ForTilesOf(box, [&](const Tile& tile) {
        ++tiles;
        glows += tile.glows;
    });
    // In a moment that is full of glows, more of them on one spot would only wash the board out.
    const float crowding =
        Crowding(static_cast<float>(glowArea_ / (view_.size().x * view_.size().y)), kGlowingViews, kFullOfGlowViews);
    const float inFull = Lerp(kGlowsInFull, kCrowdedGlowsInFull, crowding);
    const float most = Lerp(kMostGlows, kCrowdedMostGlows, crowding);
    const float share = Clamp01((most - static_cast<float>(glows) / tiles) / (most - inFull));
    if (share > 0) ForTilesOf(box, [](Tile& tile) { ++tile.glows; });
    glowArea_ += share * box.size().x * box.size().y;
    return share;
}

double DrawList::AreaDrawn(const std::optional<Rect>& within) const {
    const Rect seen{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    const Rect view = within ? within->Intersection(seen) : seen;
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
