#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;

/// Hits on what lies under a piece (ice, cookies, glass) and over it (locks).
class LayerHits : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Breaks one level of the floor of `cell`, unless its lock has just taken the hit.
    void checkSquare(Cell cell);
    /// Breaks one level of the lock on `cell`; the piece under it stays. False without a lock.
    bool tryCleanLock(Cell cell);

    /// The cells whose lock broke in the current clear.
    std::vector<Cell> m_CleanedLocks;
};

}  // namespace quintaro
