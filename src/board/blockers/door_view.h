#pragma once

#include <string>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One door of a portal: an entrance along the bottom of its cell, or an exit along the top.
class PassDoor : public Component {
public:
    void Bind(Binder& bind) override;

    void SetPassDoor(PassDoorID kind, Cell cell);
    /// A piece passes through.
    void DoActive();

private:
    Ref<Object> _goIn;
    Ref<Object> _goOut;

    /// Of the side that is shown.
    Ref<Skeleton> look_;
    Ref<Particles> passage_;
    std::string clip_;
};

}  // namespace quintaro
