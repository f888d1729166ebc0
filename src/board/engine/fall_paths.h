#pragma once

#include <optional>
#include <vector>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// The turning points of one stretch of a fall, in the order of travel. The last is where it ends.
using FallSegment = CellList;
/// A whole fall. Each segment after the first starts at the exit of a portal.
using FallPath = std::vector<FallSegment>;

/// Where pieces fall to, on the grid as it is booked at the moment of asking.
class FallPaths : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The fall from `from` straight down and, unless `isSolo`, by diagonal slips, left before right.
    /// Empty when the piece cannot move.
    FallSegment GetMovePath(Cell from, bool isSolo = false) const;
    /// The fall from `from` through any portals. `passed` lists the entrances that this piece has gone
    /// through; it takes none of them again, so portals that form a ring cannot keep it falling.
    FallPath GetMovePathList(Cell from, CellList& passed) const;
    FallPath GetMovePathList(Cell from) const;
    /// Whether nothing will fill the empty `cell` from above, so that a piece may slip into it.
    bool checkCanSlip(Cell cell) const;
    /// The straight fall of the two-cell dog whose left cell is `from`.
    FallSegment GetCookieDogDropPath(Cell from) const;

    /// Drops a newly made special from `from` to the first point of `segment`, and releases at once a
    /// count that the caller raised. The caller empties `from` when the segment is not empty.
    void MultyItemDrop2(Ref<ItemManager> piece, Cell from, const FallSegment& segment, float time, float delayTime);

private:
    bool IsFree(Cell cell) const;
    bool CanSlip(Cell from, Cell to) const;
    std::optional<Cell> NextStep(Cell from, bool isSolo) const;
    Routine DropNewSpecial(Ref<ItemManager> piece, Cell target, float seconds, float delay);
};

}  // namespace quintaro
