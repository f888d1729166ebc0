/*
 * Works out how the outline of a patch runs through each quarter of a cell and sets the four
 * sprites to match. Cells outside the patch are simply not found, so the board's edge needs no
 * special case.
 */
#include "board/blockers/patch_outline.h"

#include "engine/engine.h"

namespace quintaro {

// For the top-left corner, a patch cell to the left but none above gives `Horizontal`; with both
// present, the diagonal cell decides between `None` and `InnerCorner`.
Outline OutlineAt(std::span<const Cell> patch, Cell cell, Cell corner) {
    const bool beside = Contains(patch, cell + Cell{corner.x, 0});
    const bool aboveOrBelow = Contains(patch, cell + Cell{0, corner.y});
    if (!aboveOrBelow) return beside ? Outline::Horizontal : Outline::OuterCorner;
    if (!beside) return Outline::Vertical;
    return Contains(patch, cell + corner) ? Outline::None : Outline::InnerCorner;
}

bool TouchesOnlyAtCorner(std::span<const Cell> patch, Cell cell, Cell corner) {
    return OutlineAt(patch, cell, corner) == Outline::OuterCorner && Contains(patch, cell + corner);
}

void PatchQuarters::Bind(Binder& bind) {
    bind.Field("sprites", sprites);
    bind.Field("pictures", pictures);
}

void PatchQuarters::Show(std::span<const Cell> patch, Cell cell, Colour tint) const {
    for (size_t i = 0; i < kCorners.size(); ++i) {
        Sprite& sprite = *sprites[i];
        sprite.picture = pictures[static_cast<size_t>(OutlineAt(patch, cell, kCorners[i]))];
        // The pictures are drawn for the top left, so right-hand quarters are mirrored in x and
        // lower ones in y.
        sprite.flipX = kCorners[i].x > 0;
        sprite.flipY = kCorners[i].y < 0;
        sprite.colour = tint;
    }
}

}  // namespace quintaro
