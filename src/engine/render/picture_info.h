#pragma once

#include <SDL_pixels.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace quintaro {

/// How texture pages hold their pixels: see `TexturePage`.
inline constexpr uint32_t kPagePixelFormat = SDL_PIXELFORMAT_ABGR8888;

/// The pixels behind a texture: premultiplied words with alpha in the top byte and red in the lowest, the order in
/// which the renderer takes them without converting, rows from the top.
struct TexturePage {
    int width = 0;
    int height = 0;
    /// Of a baked page, its resource path without the ending; empty when `pixels` holds the page.
    std::string resource;
    std::vector<uint32_t> pixels;
    /// Rises whenever `pixels` changes.
    int version = 0;
};

struct PictureInfo {
    static constexpr int kMaskSide = 16;

    std::string name;
    const TexturePage* page = nullptr;
    /// In the page, as fractions from its top left.
    Rect area;
    Rect bounds;
    /// The left, top, right and bottom border of a nine-slice, in units.
    Vec4 slice;
    /// A bit for each cell of a coarse grid that is not clear, rows from the top.
    std::array<uint16_t, kMaskSide> solid{};
    /// Every pixel is fully covered, so that whatever lies under the picture does not show.
    bool opaque = false;
};

inline uint32_t PremultipliedPixel(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto part = [&](int shift) { return (argb >> shift & 0xff) * alpha / 0xff << shift; };
    return alpha << 24 | part(16) | part(8) | part(0);
}

}  // namespace quintaro
