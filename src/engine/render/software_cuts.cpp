#include "engine/render/software_cuts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/base/lists.h"

namespace quintaro {
namespace {

using Corners = std::span<const DrawList::Vertex, 4>;
using Piece = std::array<DrawList::Vertex, 4>;

constexpr std::array<std::array<int, 3>, 2> kTriangles{{{0, 1, 2}, {0, 2, 3}}};
/// The renderer takes each corner to whole pixels, and counts in halves of them.
constexpr double kUnitsPerPixel = 2;
constexpr double kLargestProduct = std::numeric_limits<int32_t>::max();
/// Along each side. A piece that still overflows is left out, which only a quad of no sensible size or place needs.
constexpr int kMostPieces = 64;
/// Texel values are worked out in doubles: one this near a whole number is that number.
constexpr double kSlack = 1e-3;

/// Whether the renderer's products stay within an int for both of the quad's triangles.
bool Fits(Corners quad, glm::ivec2 texels) {
    for (const auto& corners : kTriangles) {
        const glm::dvec2 from(quad[corners[0]].position);
        const glm::dvec2 u = glm::dvec2(quad[corners[1]].position) - from;
        const glm::dvec2 v = glm::dvec2(quad[corners[2]].position) - from;
        // Taking the corners to whole pixels moves each side by less than two pixels along each axis.
        const double pixels =
            std::abs(u.x * v.y - u.y * v.x) + 2 * (std::abs(u.x) + std::abs(u.y) + std::abs(v.x) + std::abs(v.y)) + 8;
        int texel = 0;
        for (const int corner : corners) {
            // As the renderer takes it: cut to a whole number.
            const glm::ivec2 at = glm::abs(glm::ivec2(quad[corner].uv * Vec2(texels)));
            texel = std::max({texel, at.x, at.y});
        }
        // One more than the texel keeps the area itself, and the sums made from it, within range.
        if (!(pixels * kUnitsPerPixel * kUnitsPerPixel * (texel + 1) <= kLargestProduct)) return false;
    }
    return true;
}

/// Where to cut a side into at least `pieces`, as fractions of it, given the texels at its ends: on whole texels, and
/// where there are too few of them, in equal parts of each.
std::vector<double> CutsAlong(double from, double to, int pieces) {
    const double length = std::abs(to - from);
    std::vector<double> stops{from};
    if (length >= pieces) {
        for (int i = 1; i < pieces; ++i) stops.push_back(std::round(Lerp(from, to, static_cast<float>(i) / pieces)));
    } else if (length > 0) {
        const double step = to > from ? 1 : -1;
        const double next = step > 0 ? std::floor(from + kSlack) + 1 : std::ceil(from - kSlack) - 1;
        for (double at = next; (to - at) * step > kSlack; at += step) stops.push_back(at);
    }
    stops.push_back(to);
    const int parts = length >= pieces ? 1 : (pieces + SizeOf(stops) - 2) / (SizeOf(stops) - 1);
    std::vector<double> cuts{0};
    for (size_t k = 0; k + 1 < stops.size(); ++k) {
        for (int part = 1; part <= parts; ++part) {
            const double at = stops[k] + (stops[k + 1] - stops[k]) * part / parts;
            // A side along which the texel stays the same is cut in equal parts.
            cuts.push_back(length > 0 ? (at - from) / (to - from) : static_cast<double>(part) / parts);
        }
    }
    cuts.back() = 1;
    return cuts;
}

/// The texels to give the renderer for a piece's corners along one axis, where the picture has these texel values.
std::array<int, 4> GivenTexels(const std::array<double, 4>& wanted) {
    const auto [least, most] = std::ranges::minmax(wanted);
    const double first = std::floor(least + kSlack);
    std::array<int, 4> given{};
    // A piece within one texel shows that texel throughout.
    if (most - first <= 1 + kSlack) {
        given.fill(static_cast<int>(first));
        return given;
    }
    // The renderer draws each triangle from its corners' texels up to one short of the last, which so is one further.
    for (size_t k = 0; k < given.size(); ++k)
        given[k] = static_cast<int>(std::lround(wanted[k])) + (wanted[k] >= most - kSlack ? 1 : 0);
    return given;
}

/// The quad cut into `along` pieces from corner 0 to 1 and `across` from 0 to 3, or into more where the texels ask.
std::vector<Piece> Cut(Corners quad, glm::ivec2 texels, int along, int across) {
    std::array<glm::dvec2, 4> wanted;
    for (size_t k = 0; k < 4; ++k) wanted[k] = glm::dvec2(quad[k].uv) * glm::dvec2(texels);
    // Each way, the cuts fall on whole texels of the axis of the texture that changes most that way.
    const auto cutsTo = [&](int corner, int pieces) {
        const glm::dvec2 change = wanted[corner] - wanted[0];
        const int axis = std::abs(change.y) > std::abs(change.x) ? 1 : 0;
        return CutsAlong(wanted[0][axis], wanted[corner][axis], pieces);
    };
    const std::vector<double> as = cutsTo(1, along), bs = cutsTo(3, across);

    // Bilinear over the corners, as a projected quad's pieces are, and exactly the corner at a corner. Each point
    // where cuts cross is worked out once, so that the pieces meet without a gap.
    struct Point {
        Vec2 position;
        Vec4 colour;
        glm::dvec2 texel;
    };
    const auto mix = [](const auto& c, auto a, auto b) {
        const auto lerp = [](const auto& from, const auto& to, auto t) { return t == 1 ? to : from + (to - from) * t; };
        return lerp(lerp(c[0], c[1], a), lerp(c[3], c[2], a), b);
    };
    std::array<Vec2, 4> positions;
    std::array<Vec4, 4> colours;
    for (size_t k = 0; k < 4; ++k) {
        positions[k] = quad[k].position;
        colours[k] = Vec4(quad[k].colour[0], quad[k].colour[1], quad[k].colour[2], quad[k].colour[3]);
    }
    std::vector<Point> points;
    for (const double b : bs) {
        for (const double a : as) {
            const float af = static_cast<float>(a), bf = static_cast<float>(b);
            points.push_back({mix(positions, af, bf), mix(colours, af, bf), mix(wanted, a, b)});
        }
    }

    std::vector<Piece> pieces;
    const size_t row = as.size();
    for (size_t j = 0; j + 1 < bs.size(); ++j) {
        for (size_t i = 0; i + 1 < row; ++i) {
            const std::array<const Point*, 4> corners{&points[j * row + i], &points[j * row + i + 1],
                                                      &points[(j + 1) * row + i + 1], &points[(j + 1) * row + i]};
            std::array<glm::ivec2, 4> given;
            for (int axis = 0; axis < 2; ++axis) {
                std::array<double, 4> onAxis{};
                for (size_t k = 0; k < 4; ++k) onAxis[k] = corners[k]->texel[axis];
                const std::array<int, 4> texel = GivenTexels(onAxis);
                for (size_t k = 0; k < 4; ++k) given[k][axis] = texel[k];
            }
            Piece& piece = pieces.emplace_back();
            for (size_t k = 0; k < 4; ++k) {
                const Vec4 colour = glm::round(corners[k]->colour);
                // The middle of the texel, which the renderer cuts back to the texel. It refuses coordinates past 1,
                // which names the texel past the last exactly.
                piece[k] = {corners[k]->position,
                            {static_cast<uint8_t>(colour.r), static_cast<uint8_t>(colour.g),
                             static_cast<uint8_t>(colour.b), static_cast<uint8_t>(colour.a)},
                            glm::min((Vec2(given[k]) + 0.5f) / Vec2(texels), Vec2(1))};
            }
        }
    }
    return pieces;
}

}  // namespace

void CutForSoftwareRenderer(std::vector<DrawList::Vertex>& vertices, glm::ivec2 texels) {
    const auto fits = [&](Corners quad) { return Fits(quad, texels); };
    const auto quadAt = [&](size_t first) { return Corners(vertices.data() + first, 4); };
    size_t first = 0;
    while (first + 4 <= vertices.size() && fits(quadAt(first))) first += 4;
    if (first + 4 > vertices.size()) return;

    std::vector<DrawList::Vertex> cut(vertices.begin(), vertices.begin() + static_cast<ptrdiff_t>(first));
    for (; first + 4 <= vertices.size(); first += 4) {
        const Corners quad = quadAt(first);
        if (fits(quad)) {
            cut.insert(cut.end(), quad.begin(), quad.end());
            continue;
        }
        const float alongSide = glm::distance(quad[0].position, quad[1].position);
        const float acrossSide = glm::distance(quad[0].position, quad[3].position);
        int along = 1, across = 1;
        std::vector<Piece> pieces;
        do {
            // The longer sides of the pieces are cut again.
            const bool cutAlong = across >= kMostPieces || alongSide / along >= acrossSide / across;
            (cutAlong && along < kMostPieces ? along : across) *= 2;
            pieces = Cut(quad, texels, along, across);
        } while (!std::ranges::all_of(pieces, fits) && (along < kMostPieces || across < kMostPieces));
        for (const Piece& piece : pieces) {
            if (fits(piece)) cut.insert(cut.end(), piece.begin(), piece.end());
        }
    }
    vertices = std::move(cut);
}

}  // namespace quintaro
