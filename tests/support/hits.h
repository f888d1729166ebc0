#pragma once

#include <string>

#include "core/save/resource_types.h"
#include "support/play.h"

namespace quintaro {

/// Where most blocker tests put their blocker: on the bottom row, so that it cannot fall.
inline constexpr Cell kTarget{1, 0};

/// Begins a swap that lines up three pieces of the colour `letter` over `target`, which strikes it once.
inline void StartHitFromAbove(Play& play, Cell target = kTarget, const std::string& letter = "R") {
    play.Redraw({letter + " " + letter}, target + Cell{-1, 1});
    play.Redraw({letter}, target + Cell{1, 2});
    play.StartSwap(target + Cell{1, 2}, target + Cell{1, 1});
}

inline void HitFromAbove(Play& play, Cell target = kTarget, const std::string& letter = "R") {
    StartHitFromAbove(play, target, letter);
    play.Settle();
}

/// A level whose filler leaves red and green to the test.
inline Level BlockerLevel() {
    return Level().Colours({Yellow, Blue, Violet, Orange});
}

}  // namespace quintaro
