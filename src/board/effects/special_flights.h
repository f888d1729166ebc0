#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MoveEffectManager;

/// Goals that reach their slot in a way of their own.
class SpecialFlights : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Collects a piece that has reached a drop-out cell; it takes off after `wait` seconds.
    void SpecialCollect(Ref<ItemManager> piece, float wait);
    /// Flies a hatched dragon away after `wait` seconds; credits it if a goal wants dragons.
    void DragonCollect(Ref<ItemManager> dragon, float wait);
    /// Credits one gopher candy at once.
    void GopherCollect();
};

}  // namespace quintaro
