#pragma once

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Makes the special pieces that long and crossing matches leave behind.
class SpecialMaker : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Turns the piece on a creation cell into the special that the match finder chose for it, and
    /// releases a count that the caller raised. `isOrigMultyItem`: that piece was a special and has fired.
    Routine CreateMultyItems(Cell cell, Ref<ItemManager> piece, bool isOrigMultyItem);

    /// Both put a new special on `cell`, count it and play its sound. The caller destroys the old piece.
    Ref<ItemManager> CreateCrossItem(Cell cell, M_ItemColor colour);
    Ref<ItemManager> CreateFiveItem(Cell cell);

private:
    Ref<ItemManager> ReplaceWithPlainPiece(Cell cell, Ref<ItemManager> old, M_ItemColor colour);
    void MakeLine(Ref<ItemManager> piece, M_ItemType kind);
};

}  // namespace quintaro
