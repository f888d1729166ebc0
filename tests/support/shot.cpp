/*
 * Reads a game's frame into a Shot and measures how far two colours lie apart.
 */
#include "support/shot.h"

#include <cstdlib>

#include "engine/render/display.h"

namespace quintaro {

Shot TakeShot(Game& game) {
    Shot taken;
    taken.pixels = game.display().ReadFrame(taken.width, taken.height);
    return taken;
}

int LargestChannelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    // Alpha counts too: 0xff000000 against 0 gives 255.
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
    return gap;
}

}  // namespace quintaro
