#pragma once

#include <SDL_pixels.h>

#include <algorithm>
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

/// The ARGB word, not premultiplied, of a page's word.
inline uint32_t StraightPixel(uint32_t pagePixel) {
    const uint32_t argb = (pagePixel & 0xff00ff00u) | (pagePixel >> 16 & 0xffu) | (pagePixel & 0xffu) << 16;
    const uint32_t alpha = argb >> 24;
    const auto part = [&](int shift) { return std::min((argb >> shift & 0xff) * 0xff / alpha, 0xffu) << shift; };
    return alpha == 0 ? 0 : alpha << 24 | part(16) | part(8) | part(0);
}

/// A baked page's pixels, at full or half size.
TexturePage UnpackPage(const TexturePage& baked, bool fine);

}  // namespace quintaro
