#pragma once

#include <array>

#include "core/levels/board_codes.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The goals of a level as the loading curtain shows them, in the order of their slots.
struct TaskTargetData {
    std::array<int, 3> counts{};
    /// Empty where the level has fewer goals.
    std::array<Picture, 3> sprites;

    bool IsNull() const { return spritesCount() == 0; }
    int spritesCount() const;
};

/// The goal icons, listed in the file "ShareManager".
namespace ShareManager {

/// Empty for a kind without an icon.
Picture GetSprite(Collections kind);
/// The goals of the level about to be played.
TaskTargetData GetTaskTarget();

}  // namespace ShareManager
}  // namespace quintaro
