#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The young dragon or chick inside an egg piece.
class DragonManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    /// Jumps up, and then flaps in front of the board until its piece is destroyed.
    void DragonCollect();
    /// Scatters bits of shell at a world position.
    void EggBreak(Vec3 position) const;

private:
    Template DragonEggBreakEffect;
};

}  // namespace quintaro
