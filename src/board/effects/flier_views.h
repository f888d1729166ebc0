#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/motion/curve.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The flier of a broken block or coloured stone.
class DonutFly : public Component {
public:
    void Bind(Binder& bind) override;
    /// `Color_Null` shows a block, a stone's colour that stone.
    void SetDonutColor(M_ItemColor colour);

private:
    std::vector<Picture> _sprites;
};

/// The flier of a macaroon cake.
class FlyMacaroonEffect : public Component {
public:
    void SetColor(int colorID);
};

/// An object that flies to a point in a second, shrinking, and is destroyed there.
class FlyObjects : public Component {
public:
    void Bind(Binder& bind) override;
    void FlyTo(Vec3 target, Callback onArrival);

private:
    Curve m_Curve_Scale{Ease::InQuad};
    Curve m_Curve_Move{Ease::InBack};
};

}  // namespace quintaro
