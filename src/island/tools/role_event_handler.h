#pragma once

#include "engine/ui/pointer.h"
#include "island/input/mouse_dispatch.h"

namespace quintaro {

class ARole;

/// Lets the player select a character in build mode, which stops it, and delete it with the bin that then shows.
class RoleEventHandler : public PointerHandler, public IMapObj {
public:
    void Bind(Binder&) override {}
    void Start() override;

    /// While the build tools are up, a tap selects the character, and a second one lets it go.
    void OnPointerClick(const PointerEvent&) override;

    void Select() override;
    /// Characters cannot be dragged.
    void SelectDrag() override {}
    void CancelSelect() override;
    Ref<Component> selectOwner() override { return this; }
    /// Takes the character back into the bag, or sends a friend away.
    void Delete();

private:
    static constexpr float kBinAbove = 1;

    Ref<ARole> role();

    Ref<ARole> _role;
};

}  // namespace quintaro
