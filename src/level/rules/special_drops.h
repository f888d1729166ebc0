#pragma once

#include "level/rules/level_manager.h"

namespace quintaro {

/// Pieces that do not enter by chance: collectables and the forced-drop patterns: `level.specialDrops`.
class SpecialDrops : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Adds up to two collectables at the top of the board to the level's pre-placed pieces.
    void PreLoadSpecialItem();

    /// The pattern that the refill is working through; null when there is none left.
    Grid<SpecItem>* CurrentPattern();
    /// The lowest row of a column that has an entry, or -1.
    static int FindValidSpecItemY(const Grid<SpecItem>& pattern, int x);
    static void UnsetSpecItem(Grid<SpecItem>& pattern, Cell cell) { pattern[cell] = {}; }
    /// Moves on to the next pattern when the current one is used up.
    void RemoveCurrentSpecStepPatternIfNeed();

private:
    std::optional<Cell> FreeTopCell() const;
    int ChooseSlot() const;
};

}  // namespace quintaro
