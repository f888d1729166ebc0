#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class IceBearManager;
class M_GamePlay;

/// Bears frozen in ice of two or six cells. Each strike breaks the ice of one cell; the last one frees the bear.
class IceBears : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Makes the bear whose lower-left cell is `anchor`, gives its other cells its code and reserves them.
    void CreateIceBear(Cell anchor, M_ItemType kind);

    /// A strike on one of a bear's cells.
    void CheckIceBearClean(Cell cell);
    /// Whether ice still stands on the cell.
    bool IceBear_IsIce(Cell cell) const;

private:
    /// The bears not yet freed.
    std::vector<Ref<IceBearManager>> m_IceBear;
    Template bearTemplate_{"LevelRes/Board/IceBear"};
    Template iceTemplate_{"LevelRes/Board/IceBlock"};
};

}  // namespace quintaro
