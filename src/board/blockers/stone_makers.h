#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
struct LevelFile;

/// Stone makers stand at the end of a line of cells and, at the end of a turn, push blocks into it until it is full.
/// One rests for the move in which a stone of its line is hit, and vanishes once its line has no stone left.
class StoneMakers : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void Place();

    /// To be called when a block is hit: puts the maker that filled the cell to rest. False when none did.
    bool IsPosGenerateByStoneMaker(Cell cell);

    /// Wakes the resting makers.
    void OnSwap();
    /// Removes spent makers and starts the others producing; true when any does.
    bool RunEndOfTurn();
};

}  // namespace quintaro
