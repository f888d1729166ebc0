#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quintaro {

/// One cake on a macaroon plate.
class MacaroonCake : public Component {
public:
    /// `colour` is 0, 1 or 2.
    void InitCake(int colour);
    /// Hops off the plate and, if a goal wants it, flies there.
    void CleanCake();
    void CakeJump();
    void OnDestroy() override;

private:
    int colorID = 0;
};

/// A plate and the cakes on it.
class MacaroonManager : public Component {
public:
    void Bind(Binder& bind) override;

    void InitMacaroon();
    /// Takes the topmost cake; it is seen to leave after `delay`. The plate follows the last one.
    void CleanMacaroon(float delay);
    int LeftCount() const { return static_cast<int>(m_Cakes.size()); }

private:
    void MacaroonCleaned();

    Template macaroonCake;
    /// From the back of the plate to its front.
    std::vector<Vec2> PosList;
    std::vector<Ref<MacaroonCake>> m_Cakes;
};

}  // namespace quintaro
