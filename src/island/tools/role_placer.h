#pragma once

#include <memory>

#include "island/input/mouse_dispatch.h"
#include "island/roles/role_layer.h"

namespace quintaro {

/// Build mode's tool for the characters, on the role layer's object: armed with a character chosen in the bar, a tap
/// puts it on the island through the characters' manager there, and a drag pans the camera. It also shows what the
/// manager asks of the tools: the word of a refused place, the bin of a selected character.
class RolePlacer final : public Component, public IMouseHandler {
public:
    void Bind(Binder&) override {}
    void Start() override;

    bool CanMoveCamera() override { return false; }
    void OnMouseBeginDrag(const PointerEvent&) override { hasDrag_ = true; }
    void OnMouseClickUp(const PointerEvent& event) override;
    void OnMouseDrag(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }

private:
    class ManagerEditor;
    bool hasDrag_ = false;
    std::unique_ptr<RoleLayer::Editor> editor_;
};

}  // namespace quintaro
