#pragma once

#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

class ExtendBombManager;
class ItemManager;
struct LevelFile;
class M_GamePlay;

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

private:
    struct Area {
        ExtendAreaCfg setting;
        std::vector<Ref<Object>> covers;
        Ref<ExtendBombManager> extendBomb;
    };

    Ref<ExtendBombManager> Count(M_ItemColor colour);
    Routine Open();

    Template coverTemplate_{"LevelRes/Board/ExtendBlock"};
    Template counterTemplate_{"LevelRes/Board/ExtendBomb"};
    std::vector<Area> areas_;
    /// Indices into `areas_`: those whose need is met, and those whose covers are coming off.
    std::vector<int> canOpenIndex;
    std::vector<int> opening_;
};

}  // namespace quintaro
