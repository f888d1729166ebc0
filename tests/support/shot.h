#pragma once

#include <cstdint>
#include <vector>

#include "support/game.h"

namespace quintaro {

/// A shot of the screen, as ARGB rows from the top.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[x + y * width]; }
};

/// Draws the frame and reads it back as the player's screen shows it.
Shot TakeShot(Game& game);

/// How far apart two ARGB colours are, in the channel where they differ most.
int LargestChannelGap(uint32_t a, uint32_t b);

}  // namespace quintaro
