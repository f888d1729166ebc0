#pragma once

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MoveEffectManager;

/// The blast that a flier picked up by being swapped with a cross or line piece.
enum class CarriedBlast { None, Cross, Column, Row };

/// Flies a cleared square-match piece to a cell worth striking.
class SquareFlier : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Launches `flier` from `cell` and empties the cell; destroys it when there is no target.
    void StartASquareMarch(Ref<ItemManager> flier, Cell cell);
    /// Starts the flight. Releases at once the count of `explosionCount` that the caller raised.
    void squareMarchEffect(Ref<ItemManager> flier, Cell target, CarriedBlast blast);
};

}  // namespace quintaro
