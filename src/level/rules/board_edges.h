#pragma once

#include "level/rules/level_manager.h"

namespace quintaro {

/// The rim around the board's cells: `level.edges`.
class BoardEdges : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Draws the rim anew and raises the level's `ColumnTopLine` to the cells that are now there.
    void createEdgeAndShadow();
    /// Whether the board shows a cell there; hidden cells count only in a level with extension areas.
    bool HasCell(Cell cell) const;

    /// The highest row with a cell.
    int TopLine = 0;

private:
    void expandSquare();

    std::vector<Ref<Object>> pieces_;
};

}  // namespace quintaro
