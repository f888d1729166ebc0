#pragma once

#include <array>
#include <span>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

// A patch of cells is drawn as one slab with an outline. Each cell shows four quarters, chosen by its neighbours.

/// From a cell to its diagonal neighbours: top left, top right, bottom left, bottom right.
inline constexpr std::array<Cell, 4> kCorners{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

/// Where the patch's outline runs in one quarter of a cell.
enum class Outline { None, Horizontal, Vertical, OuterCorner, InnerCorner };

Outline OutlineAt(std::span<const Cell> patch, Cell cell, Cell corner);

/// Whether the patch goes on diagonally at this corner through nothing but the corner's point.
bool TouchesOnlyAtCorner(std::span<const Cell> patch, Cell cell, Cell corner);

/// The four sprites of one cell, in the order of `kCorners`, and the top-left picture of each `Outline`.
struct PatchQuarters {
    void Bind(Binder& bind);
    void Show(std::span<const Cell> patch, Cell cell, Colour tint = kWhite) const;

    std::array<Ref<Sprite>, 4> sprites;
    std::array<Picture, 5> pictures;
};

}  // namespace quintaro
