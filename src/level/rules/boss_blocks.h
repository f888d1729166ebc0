#pragma once

#include "level/rules/level_manager.h"

namespace quintaro {

/// What a boss can do to the board: `level.boss`.
class BossBlocks : public Topic<LevelManager> {
public:
    using Topic::Topic;

    enum class Block { Stone = 1, Lock = 2, BombBox = 3 };

    /// Turns the ordinary piece on a movable cell into a blocker, or locks it; false when there is none.
    bool BossTryCreateBlock(Cell cell, Block block);
    /// Scorches the plain floor under a piece and adds the cell to `scorched`.
    void AddScorechedPos(std::vector<Cell>& scorched, Cell cell);
    /// Whether a boss fits on the three by three cells from `corner`.
    bool checkPositiveBossPos(Cell corner) const;
    /// Frees the cells the boss stood on.
    void ResetBossPoses();
    /// Refills them after a moment.
    Routine bossPosReset();
};

}  // namespace quintaro
