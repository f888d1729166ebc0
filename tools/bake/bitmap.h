#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quintaro::bake {

/// Pixels as cairo keeps them: premultiplied ARGB in native 32-bit words.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Half the size; the sides must be even.
    Bitmap Halved() const;
    /// Copies `source` to (x, y) and repeats its edge `border` pixels outwards, so that filtering finds no neighbour.
    void Paste(const Bitmap& source, int x, int y, int border);

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace quintaro::bake
