#pragma once

#include <array>
#include <vector>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ColorBombManager;
class ItemManager;
class M_GamePlay;

/// A colour bomb: two by two cells with a ring of six coloured slices.
struct ColorBombItem {
    static constexpr int kSlices = 6;

    Ref<ColorBombManager> view;
    /// The lower-left cell.
    Cell Bomb_Pos;
    /// The colour of each slice; `Color_Null` once it is dark.
    std::array<M_ItemColor, kSlices> ColorLefts{};
    /// The match check in which each colour last darkened a slice, by colour number.
    std::array<int, kSlices + 1> darkenedInCheck{};

    /// Whether `cell` is one of the eight that share an edge with the bomb.
    bool IsBeside(Cell cell) const;
    bool IsCharged() const;
};

/// A slice of a colour bomb goes dark when a piece of its colour is cleared beside it. A bomb whose
/// slices are all dark sweeps the whole board the next time it settles.
class ColourBombs : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Puts a bomb on the board and answers its object; the caller marks its four cells.
    Ref<Object> CreateColorBomb(Cell origin);
    /// Reports cleared cells. A colour darkens at most one slice of a bomb in one match check.
    void CheckBombColorClean(const CellList& cells, M_ItemColor colour);
    /// Sets the first charged bomb off; false when there is none.
    bool TryStartNext();
    /// The blast, started by the bomb's clip. It ends in `waitToCreateNew`.
    void ColorBombStart(Cell origin);

    /// The bombs that have not gone off.
    std::vector<ColorBombItem> m_ColorBombs;

private:
    void DoAColorBombClean(Ref<ItemManager> piece, Cell cell, Cell origin);
    void ColorBombOver();

    /// The cells of the charged bombs, in the order in which they go off.
    CellList m_BombStartList;
    /// Hits on cells without a piece, handed over with the first piece that the blast reaches.
    CheckList pendingHits_;
};

}  // namespace quintaro
