#pragma once

#include "devtools/screens/test_screen.h"
#include "island/input/mouse_dispatch.h"

namespace quintaro {

/// The island pointer test screen: it takes the island's pointer as an editing tool does, and does nothing with it but
/// report a press. The camera does not pan while it holds the pointer.
class testMapGroundRayCast : public TestScreen, public IMouseHandler {
public:
    void Start() override;

    bool CanMoveCamera() override { return false; }
    void OnMouseClickDown(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }
};

}  // namespace quintaro
