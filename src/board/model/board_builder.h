#pragma once

#include <vector>

#include "board/engine/game_play.h"
#include "core/levels/level_records.h"

namespace quintaro {

/// Turns the loaded level into cells and pieces: `board.builder`.
class BoardBuilder : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Makes the cells and their blockers and lays out the first colours; sets `isReadyToStart` when done.
    Routine initFloor();
    /// Brings in the pre-placed and the ordinary pieces and the boosters chosen before the level, and starts play.
    void initItems();

    /// Makes the blocker or collectable that a main-layer code stands for, if any. With `isStart` it pops in.
    void TryCreateASquareItem(M_SquareState code, Cell cell, bool isStart);
    /// Makes a pre-placed piece. `isExtend` marks one that comes out of an extension area.
    void CreateAnItemInStart(const PreLoadItem& item, float delay, bool needAnim, bool isExtend = false);
    /// Copies a template onto a cell and books it in `ItemPool`. With `needAnim` it makes its entrance after `delay`.
    Ref<ItemManager> CreateANewItemInStart(const Template& piece, Cell cell, float delay, bool isPreItem,
                                           bool needAnim);
    /// The same for an ordinary, five, cross or line piece of a colour; absent for any other kind.
    Ref<ItemManager> CreateColouredPiece(M_ItemType kind, M_ItemColor colour, Cell cell, float delay, bool isPreItem,
                                         bool needAnim);
    /// Copies a template onto a cell and books it in `ItemPool`, with no entrance.
    Ref<ItemManager> Place(const Template& piece, Cell cell);
    /// Gives the cells under a large blocker its code, and keeps first pieces off them.
    void OccupyFootprint(M_SquareState code, Cell corner);

    /// The colour (51 to 53) by which a collectable of that goal kind finds its slot; none when no goal counts it.
    M_ItemColor SlotColour(Collections kind) const;
    /// Notes that a collectable of that goal kind has entered the board, and gives its slot colour.
    M_ItemColor CountCollectableIn(Collections kind);

    /// Makes the cell of a random ordinary piece the one on which grass grows.
    void initGrowPos();

    /// Cells that get no ordinary first piece.
    CellList m_preLoadPoses;

private:
    void MakeCells();
    bool LayOutColours();
    float PlacePreLoaded();
    float PlaceOrdinary();
    Ref<ItemManager> MakeBlocker(M_SquareState code, Cell cell, float delay, bool needAnim);
    void CreateBlockerInStart(M_SquareState code, Cell cell, float delay, bool needAnim, bool isExtend);
    Ref<ItemManager> Stand(Ref<ItemManager> piece, Cell cell, float delay, bool isPreItem, bool needAnim);
    void Enrol(Ref<ItemManager> piece, M_SquareState code);
    void PopIn(Ref<ItemManager> piece);
    Routine InitFlag();

    /// The first colour of each cell: a drop-rate index plus 1, or 0 for none.
    Grid<int> ItemIndex{kBoardSize, kBoardSize, 0};
};

/// A copy of an ordinary, five, cross or line piece of a colour, under the board but on no cell; absent for any
/// other kind.
Ref<ItemManager> MakeColouredPiece(M_ItemType kind, M_ItemColor colour);

}  // namespace quintaro
