#pragma once

#include "board/engine/clear_types.h"
#include "board/engine/matches.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Clears what the latest match check found, one order group a frame.
class Clearing : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Starts the clearing, and leaves the board waiting for it to end.
    void destroyAndCreatNewItems(SpecialDestroyMode mode);

private:
    struct Gathering;

    Routine doOrderExplosions(std::vector<OrderGroup> groups, SpecialDestroyMode mode);
    void ScoreGroup(const OrderGroup& group, SpecialDestroyMode mode);
    void doPairExplosionInOrderGroup(const CellList& pair, SpecialDestroyMode mode);
    bool IsCreationCell(Cell cell) const;
    void GatherInto(Cell creation, const CellList& pair, CheckList& hits);
    void GatherPiece(Gathering& gathering, Ref<ItemManager> piece, Cell cell);
    void GrowDragon(Ref<ItemManager> dragon, Cell cell);
    void ClearPlainPair(const CellList& pair, SpecialDestroyMode mode, CheckList& hits);

    /// The creation cells that a pair of this clearing has been gathered into.
    CellList gathered_;
    /// A group without pieces scores in the colour of the one before.
    Colour scoreColour_;
};

}  // namespace quintaro
