#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;
class StoneManager;

/// Lamps and doughnuts turn into a spark that reaches the goal in two wide arcs.
class ArcFlights : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Frees the cells of all lamps at once; the lamps flare and then each sends a star to `slot`.
    void CollectLamp(int slot);
    void CollectDoughnutItem(Ref<StoneManager> doughnut, int slot);

    /// Where in the world the lamp lit last stands.
    Vec3 lampLastClickPos{};
};

}  // namespace quintaro
