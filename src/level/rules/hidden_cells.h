#pragma once

#include "level/rules/level_manager.h"

namespace quintaro {

/// Cells that join the board during play, from under clouds or in extension areas, and the keys and sun that lie
/// under ice: `level.hidden`.
class HiddenCells : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Lays the sun and the first keys under the level's ice.
    void PlaceSunAndKeys();
    /// The clouds have lifted: releases every hidden cell and lays the remaining keys. Once in a level.
    void PendingSpace();
    /// Has pieces fall into the new cells, once in a level, if the player is on the move.
    void PendDropItem();
    /// Releases the cells of the extension areas that are ready to open.
    void OpenExtendBlock();

    /// Turns one cell's hidden codes into the real ones and applies them.
    void RefreshPendingSpaceState(Cell cell);
    /// Makes what the level's codes put on a cell that has just been released.
    void tryCreatePendingItem(Cell cell);

    /// Pre-placed pieces that wait for their cell to be released.
    std::vector<PreLoadItem> m_PreloadPendingItems;

private:
    bool IsHidden(Cell cell) const;
    void ReleaseCodes(Cell cell);
    bool Release(const std::vector<Cell>& cells);
    /// False when the ice had no room for them all and the goal was lowered.
    bool CreateKeys(int big, int small);

    bool isPendOver = false;
    bool isPendDropOver = false;
};

}  // namespace quintaro
