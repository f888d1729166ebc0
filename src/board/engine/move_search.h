#pragma once

#include <optional>
#include <vector>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MarchManager;

/// A swap that the player could make.
struct PossibleMove {
    Cell from;
    Cell to;
    /// The pieces that take part, as they stand now: three or more for a match, two for a combination.
    CellList cells;
};

/// Looks for a possible move: a match first, then a five-match piece with a neighbour, then two specials.
class MoveSearch : public Topic<MarchManager> {
public:
    using Topic::Topic;

    /// Starts at a random cell, so that hints vary. None when the board has no move.
    std::optional<PossibleMove> findAINextMove() const;
    /// The pieces of such a move; empty when there is none.
    std::vector<Ref<ItemManager>> findNextMove() const;
    /// Whether a start layout leaves a move. `colours` holds a colour number for each cell, 0 for none;
    /// the lists are the cells of the specials and of the five-match pieces placed so far.
    bool IfHasMarch(const Grid<int>& colours, const CellList& specials, const CellList& fives) const;
};

}  // namespace quintaro
