#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;

/// Goal flights of things that first rise out of a gift. Positions are in the world.
class BottleFlights : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// One bottle out of a gift box.
    void BottleItemCollect(Vec2 position);
    /// A burst of `count` candies out of an accumulating gift.
    void AccBottleItemCollect(Vec2 position, int count);
};

}  // namespace quintaro
