#pragma once

#include <optional>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/base/math.h"

// Where the things that lie under ice go.

namespace quintaro {

struct KeyPlace {
    bool isSmall = false;
    /// In cells; it lies between two of them.
    Vec2 centre{0, 0};
    /// 0 and 180 stand upright.
    float degrees = 0;
    std::vector<Cell> cells;
};

/// Lays big keys (two by three cells) and then small ones (one by two) at random under the ice, none on another.
/// Fewer come back only when many attempts have found no room for them all.
std::vector<KeyPlace> LayKeys(const std::vector<Cell>& ice, int big, int small);

/// The lower-left cell of a random two-by-two block of the ice, if it has one.
std::optional<Cell> FindSunPos(const std::vector<Cell>& ice);

}  // namespace quintaro
