#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MoveEffectManager;
struct PushRocketInfo;

/// Flies pieces to a counter on the board. The caller has lowered the counter already; the flight
/// only shows the piece arriving.
class CounterFlights : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    void CollectExtendItem(Ref<ItemManager> piece, int area, bool isNewCreate);
    /// `rocket` must keep its address for the rest of the level.
    void CollectPushRocketItem(Ref<ItemManager> piece, PushRocketInfo& rocket, bool isNewCreate);
};

}  // namespace quintaro
