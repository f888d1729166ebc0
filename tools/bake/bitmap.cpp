/*
 * Shrinks a page to half its size and copies pictures into it with their edges repeated.
 */
#include "bitmap.h"

#include <algorithm>

namespace quintaro::bake {

Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
                uint32_t sum = 2;
                for (int i = 0; i < 4; ++i) sum += at(2 * x + i % 2, 2 * y + i / 2) >> shift & 0xff;
                half.at(x, y) |= sum / 4 << shift;
            }
        }
    }
    return half;
}

// Nothing is clipped, so the target needs `border` free pixels on all four sides.
void Bitmap::Paste(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height + border; ++row) {
        for (int column = -border; column < source.width + border; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

}  // namespace quintaro::bake
