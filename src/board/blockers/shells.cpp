#include "board/blockers/shells.h"

#include "board/blockers/stone_manager.h"
#include "engine/engine.h"

namespace quintaro {

void Shells::ToggleGemBoxes() {
    if (std::exchange(isChangeGemBoxState, true)) return;
    for (const Ref<StoneManager> box : GemBoxs) {
        if (box && !RemoveFirst(extendGembox, box)) box->ChangeGemBoxState();
    }
}

void Shells::ClosePearlShells() {
    if (std::exchange(isPearlCloseChecked, true)) return;
    std::erase_if(PearlShells, [](Ref<StoneManager> shell) { return !shell; });
    for (const Ref<StoneManager> shell : PearlShells) {
        // Time stands still for a shell under a grown field, which is untagged.
        if (shell->object()->tag != "Items")
            shell->isShellOpenStep = true;
        else
            shell->ClosePearlShell();
    }
}

}  // namespace quintaro
