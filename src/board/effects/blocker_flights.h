#pragma once

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;
enum class M_ItemColor;

/// Counts a broken blocker for the tasks and, when a goal wants it, flies its picture there.
/// Positions are in the world.
class BlockerFlights : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    void CookieCollect(Cell cell);
    /// `colour` is `Color_Null` for a block and the stone's colour for a coloured stone.
    void DonutCollect(Cell cell, M_ItemColor colour);
    void PearlCollect(Vec2 position, bool isGemBox);
    void MacaroonCollect(Vec2 position, int colorID);
    void ColorBombCollect(Vec2 position);
    void CocoFlowerCollect(Cell cell);
};

}  // namespace quintaro
