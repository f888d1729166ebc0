#pragma once

#include <optional>
#include <vector>

#include "board/engine/matches.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

struct ValuedSwap {
    Cell from;
    Cell to;
    float value = 0;
};

/// What clears are worth for the goals of a board, as it stands when this is made. It looks one clear ahead, chains
/// of specials included, and knows nothing of what will drop in: about as far as an attentive player sees.
class MoveValues {
public:
    explicit MoveValues(const M_GamePlay& board);

    /// Every valid swap.
    std::vector<ValuedSwap> Swaps() const;
    /// The worth of striking these cells directly, as a booster does.
    float OfStrike(const CellList& cells) const;
    CellList CellsOfColour(M_ItemColor colour) const;

private:
    struct CellWorth {
        /// Of clearing or striking the cell itself.
        float direct = 0;
        /// Of a clear beside it, in one of `besideColours` (a bit for each colour number).
        float beside = 0;
        unsigned besideColours = ~0u;
        /// Of a piece of the goal colour, wherever it is cleared.
        float piece = 0;
    };

    /// What one more of a goal's things is worth; 0 when no open goal wants it.
    float Wanted(Collections kind) const;
    void WeighColours();
    void WeighLayers(Cell cell);
    void WeighBlocker(Cell cell);
    void WeighPiece(Cell cell, const ItemManager& piece);
    void WeighWayOut(Cell cell, int width, float worth);

    std::optional<float> OfSwap(const FaceGrid& faces, Cell from, Cell to) const;
    float OfCombination(const FaceGrid& faces, ExplosionCode code, Cell from, Cell to) const;
    float OfClear(const FaceGrid& faces, CellList cells) const;
    float OfCarrying(Cell from, Cell to) const;

    const M_GamePlay& board_;
    FaceGrid faces_;
    Grid<CellWorth> worth_{kBoardSize, kBoardSize};
    /// By colour number.
    std::array<float, 8> colourWorth_{};
};

}  // namespace quintaro
