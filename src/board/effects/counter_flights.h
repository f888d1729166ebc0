#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class ExtendBombManager;
class ItemManager;
class MoveEffectManager;
class PushRocketManager;

/// Flies pieces to a counter on the board. The caller has lowered the counter already; the flight
/// only shows the piece arriving.
class CounterFlights : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    void CollectExtendItem(Ref<ItemManager> piece, Ref<ExtendBombManager> counter, bool isNewCreate);
    void CollectPushRocketItem(Ref<ItemManager> piece, Ref<PushRocketManager> rocket, bool isNewCreate);
};

}  // namespace quintaro
