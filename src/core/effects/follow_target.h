#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Keeps its object at a fixed offset from another one.
class FollowTarget : public Component {
public:
    /// Follows from the present offset, drawn a little in front of the target. An absent target changes nothing.
    void SetTarget(Ref<Object> newTarget, bool followRotation);

    void Bind(Binder& bind) override;
    void LateUpdate() override;

private:
    Ref<Object> target;
    Vec3 offsetPos{0, 0, 0};
    bool isRotate = false;
};

}  // namespace quintaro
