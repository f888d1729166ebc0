#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class StoneManager;

/// An ice cream that was hit ices the ordinary pieces around it at the end of the turn.
class IceCreams : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The end-of-turn step; true when it set the board waiting.
    bool RunEndOfTurn();
    /// The spray of the ice cream on `cell`.
    void IceCreamBlast(Cell cell);
    /// Lets the piece on `cell` look iced, if it is.
    void SetItemIcing(Cell cell);

    std::vector<Ref<StoneManager>> ActiveIceCreams;
};

}  // namespace quintaro
