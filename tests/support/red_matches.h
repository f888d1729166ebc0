#pragma once

#include "core/save/resource_types.h"
#include "support/play.h"

// For tests that make one match after another wherever they need it.

namespace quintaro {

/// A level on which no red or orange piece ever drops.
inline Level WithoutRed() {
    return Level().Colours({Green, Yellow, Blue, Violet});
}

/// Sets up a red match on the three cells from `left` rightwards and starts the swap that makes it. The third piece
/// comes from the cell above.
inline void StartRedMatch(Play& play, Cell left) {
    play.Redraw({"R R"}, left);
    play.Redraw({"R"}, left + Cell{2, 1});
    play.StartSwap(left + Cell{2, 1}, left + Cell{2, 0});
}

inline void MatchRed(Play& play, Cell left) {
    StartRedMatch(play, left);
    play.Settle();
}

}  // namespace quintaro
