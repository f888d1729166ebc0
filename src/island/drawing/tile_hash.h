#pragma once

#include <cstdint>

#include "engine/base/random.h"

namespace quintaro {

/// The stable number of a tile position, from which a tile with several pictures picks one, so that the same place
/// always shows the same picture and drawing never draws on the game's chance.
inline int32_t TileHash(int x, int y) {
    const int64_t a = 32769LL * x + 2882343476LL;
    const uint32_t b = static_cast<uint32_t>((a + 159903659LL) ^ (a >> 11) ^ static_cast<int64_t>(y));
    const uint32_t c = 129u * b;
    const uint32_t h = (c + 88294316u) ^ ((c << 11) + 1620568064u);
    return static_cast<int32_t>(h);
}

/// Which of `count` pictures the tile at (x, y) shows.
inline int TileVariant(int x, int y, int count) {
    if (count <= 1) return 0;
    RandomSource own(static_cast<uint32_t>(TileHash(x, y)));
    return own.Range(0, count);
}

}  // namespace quintaro
