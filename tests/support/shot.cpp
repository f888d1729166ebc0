#include "support/shot.h"

#include <SDL.h>

#include <memory>

#include "engine/base/errors.h"
#include "engine/io/resources.h"
#include "engine/render/image_files.h"
#include "support/temporary_folder.h"

namespace quintaro {

Shot TakeShot(Game& game) {
    const TemporaryFolder folder;
    game.Shot(folder.path() / "shot.png");
    const SurfacePtr shot = ImageFiles::Decode(ReadFile(folder.path() / "shot.png").value_or(""), 1 << 14);
    if (!shot) Fail("cannot read the shot");
    const SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    Shot taken{argb->w, argb->h};
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = static_cast<const uint32_t*>(argb->pixels) + y * argb->pitch / 4;
        taken.pixels.insert(taken.pixels.end(), row, row + argb->w);
    }
    return taken;
}

int LargestChannelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
    return gap;
}

}  // namespace quintaro
