/*
 * Connects the role layer, the characters' manager and the pointer while a character is being
 * placed. Arming stores the chosen name in the manager's rolePre and registers this tool for
 * pointer events; a tap then passes its cell to the manager. The manager answers through signals,
 * which disarm the tool and update the bar, or show words and tips.
 */
#include "island/tools/role_placer.h"

#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/characters/roles_manager.h"
#include "island/drawing/grid_tips.h"
#include "island/drawing/word_tips.h"
#include "island/items/build_bar.h"

namespace quintaro {

REGISTER_COMPONENT(RolePlacer);

/// Arms the characters' manager with the chosen character and takes the pointer.
class RolePlacer::ManagerEditor final : public RoleLayer::Editor {
public:
    explicit ManagerEditor(RolePlacer& placer) : placer_(placer) {}
    // A non-empty rolePre is what makes a tap count, so the name and the pointer registration are
    // set and dropped together.
    void Arm(const std::string& roleName) override {
        MapRolesManager::instance()->rolePre = roleName;
        MapMouseContoller::instance->RegisterHandler(&placer_);
    }
    void Disarm() override {
        MapRolesManager::instance()->rolePre.clear();
        MapMouseContoller::instance->UnResigterHandler(&placer_);
    }

private:
    RolePlacer& placer_;
};

void RolePlacer::Start() {
    const Ref<MapRolesManager> manager = Get<MapRolesManager>();
    if (!manager) return;
    // Each placement ends the choice: rolePre is cleared, and another character needs a new Arm.
    manager->onRolePlaced.Connect(this, [this](const std::string&) {
        if (editor_) editor_->Disarm();
        BuildBar().choiceDropped();
        BuildBar().countsChanged();
    });
    manager->onPlaceRefused.Connect(this,
                                    [](Vec3 at, const std::string& text) { WordMsgTipManager::ShowAtPos(at, text); });
    manager->onShowDeleteTip.Connect(this, [](Vec3 at, RoleCallback remove) {
        MapGridTipManager::instance->ShowDeleteTipBttAtWPos(at, [remove] { remove(); });
    });
    manager->onHideTips.Connect(this, [] { MapGridTipManager::instance->HideAllTip(); });
    editor_ = std::make_unique<ManagerEditor>(*this);
    // The layer gets a plain pointer while editor_ keeps ownership, so the editor must stay alive
    // as long as the layer may call it.
    RoleLayer::SetEditor(editor_.get(), this);
}

void RolePlacer::OnMouseClickUp(const PointerEvent& event) {
    // Reads and clears the flag before any early return, so one drag cannot swallow the next tap.
    const bool tap = !std::exchange(hasDrag_, false);
    const Ref<MapRolesManager> manager = Get<MapRolesManager>();
    if (!tap || !manager || manager->rolePre.empty()) return;
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x >= 0 && cell.y >= 0) manager->OnMouseClick(cell);
}

void RolePlacer::OnMouseDrag(const PointerEvent&) {
    if (MapMoveController::instance) MapMoveController::instance->MoveMap();
}

}  // namespace quintaro
