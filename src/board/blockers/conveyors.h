#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
struct LevelFile;

/// Conveyor belts. At the end of a turn made by a swap, each belt cell hands its piece and layers to the next.
class PassLines : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void PassLine_OnAfterInitFloor();

    /// Arms the belts for this turn, unless a coconut field lies on one.
    void OnSwap();
    /// Starts the belts' step when it is due; true when it did.
    bool RunEndOfTurn();
};

}  // namespace quintaro
