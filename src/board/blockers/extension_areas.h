#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ExtendBombManager;
class ItemManager;
class M_GamePlay;
struct LevelFile;

/// Extension areas: groups of cells hidden under a coloured cover until enough pieces of that colour are cleared.
class ExtendAreas : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void CreateExtendBlock();

    /// Counts a piece being removed, if it is of a kind that counts. Returns the counter that took it, which the piece
    /// may then fly to (`GetTargetPos`); its `RefreshText` shows the new number.
    Ref<ExtendBombManager> CountPiece(const ItemManager& piece);
    /// Counts `size` pieces of a match merging at `centre`, and starts their flights.
    void CountGroup(M_ItemColor colour, Cell centre, int size);

    /// On a board without matches: starts opening the areas whose need is met and sets `waitToOpenExtend`; false when
    /// there is none.
    bool TryOpen();
    /// The cells of the areas being opened, for `OpenExtendBlock` to release.
    std::vector<Cell> CellsToOpen() const;

    /// The pieces on their way to a counter; destroyed ones no longer count.
    std::vector<Ref<Object>> flyItemToExtend;
};

}  // namespace quintaro
