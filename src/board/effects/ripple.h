#pragma once

#include <vector>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;

/// One centre of a ripple.
struct MoveTerm {
    Vec2 CenterPos;
    int range = 0;  ///< Reach in cells.
};

/// Makes the pieces around a blast wobble. Decoration only: nothing waits for it.
class Ripple : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// A wave from the first term outwards, shaped by the explosion `code`.
    void Explosion(const std::vector<MoveTerm>& terms, ExplosionCode code);
    /// A pulse on every piece near one of those that a five-match piece struck.
    void FiveMarchExplosion(const std::vector<MoveTerm>& terms);
};

}  // namespace quintaro
