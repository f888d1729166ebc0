#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

/// A magic bottle that is full strikes every piece on the board with lightning.
class MagicBottles : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void magicBottleClean();
};

}  // namespace quintaro
