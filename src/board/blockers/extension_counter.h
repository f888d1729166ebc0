#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The counter of an extension area: shows the wanted colour and number, and blasts the area's cover away.
class ExtendBombManager : public Component {
public:
    /// Where counted pieces fly to, in the world.
    Vec3 GetTargetPos() const;
    /// Shows the number still needed.
    void RefreshText();
};

}  // namespace quintaro
