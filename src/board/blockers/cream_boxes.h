#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class StoneManager;

/// A cream box that was hit throws a book onto an ordinary piece at the end of the turn.
class CreamBoxes : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The end-of-turn step; true when it set the board waiting.
    bool RunEndOfTurn();
    void ChemicalBottleBlast(Ref<StoneManager> box);

    std::vector<Ref<StoneManager>> ActiveChemicalBottle;

private:
    /// The cells that a book of the current step is aimed at.
    std::vector<Cell> m_bookOcupation;
};

}  // namespace quintaro
