#include "island/roles/role_layer.h"

#include "core/island/island_store.h"
#include "engine/base/per_run.h"
#include "island/camera/move_controller.h"
#include "island/characters/roles_manager.h"
#include "island/panels/message_tips.h"
#include "island/panels/tiles_panel.h"
#include "island/tools/grid_tips.h"

namespace quintaro {

REGISTER_COMPONENT(RoleLayer);

RoleLayer::Signals& RoleLayer::Reactions() {
    return PerRun<Signals>();
}

namespace {

struct HungEditor {
    RoleLayer::Editor* editor = nullptr;
    Owner owner;
};

}  // namespace

void RoleLayer::SetEditor(Editor* editor, Owner owner) {
    PerRun<HungEditor>() = {editor, owner};
}

RoleLayer::Editor* RoleLayer::editor() {
    const HungEditor& hung = PerRun<HungEditor>();
    return hung.owner ? hung.editor : nullptr;
}

/// Places the character picked in the tool bar where the player taps, through the characters' manager.
class RoleLayer::ManagerEditor final : public RoleLayer::Editor {
public:
    explicit ManagerEditor(RoleLayer& layer) : layer_(layer) {}
    void Arm(const std::string& roleName) override {
        MapRolesManager::instance()->rolePre = roleName;
        MapMouseContoller::instance->RegisterHandler(&layer_);
    }
    void Disarm() override {
        MapRolesManager::instance()->rolePre.clear();
        MapMouseContoller::instance->UnResigterHandler(&layer_);
    }

private:
    RoleLayer& layer_;
};

void RoleLayer::Start() {
    const Ref<MapRolesManager> manager = Get<MapRolesManager>();
    if (!manager) return;
    Signals& reactions = Reactions();
    reactions.buildSucceed.Connect(this, [manager] { manager->BuildSucceedCelebrate(); });
    reactions.buildDeleted.Connect(this, [manager] { manager->BuildDeleteDispirited(); });
    reactions.groundDeleted.Connect(this, [manager](Cell cell) { manager->GroudDeleteRunAway(cell); });
    manager->onRolePlaced.Connect(this, [this](const std::string&) {
        if (editor_) editor_->Disarm();
        MapTileBtt::CancelNowSelectedBtt();
        for (const Ref<MapTileBtt>& button :
             MTTilesPanel::instance ? MTTilesPanel::instance->shown() : std::vector<Ref<MapTileBtt>>{})
            if (button) button->Refresh();
    });
    manager->onPlaceRefused.Connect(this,
                                    [](Vec3 at, const std::string& text) { WordMsgTipManager::ShowAtPos(at, text); });
    manager->onShowDeleteTip.Connect(this, [](Vec3 at, RoleCallback remove) {
        MapGridTipManager::instance->ShowDeleteTipBttAtWPos(at, [remove] { remove(); });
    });
    manager->onHideTips.Connect(this, [] { MapGridTipManager::instance->HideAllTip(); });
    editor_ = std::make_unique<ManagerEditor>(*this);
    SetEditor(editor_.get(), this);
}

void RoleLayer::OnMouseClickUp(const PointerEvent& event) {
    const bool tap = !std::exchange(hasDrag_, false);
    const Ref<MapRolesManager> manager = Get<MapRolesManager>();
    if (!tap || !manager || manager->rolePre.empty()) return;
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x >= 0 && cell.y >= 0) manager->OnMouseClick(cell);
}

void RoleLayer::OnMouseDrag(const PointerEvent&) {
    if (MapMoveController::instance) MapMoveController::instance->MoveMap();
}

bool RoleLayer::HasPutRole(const std::string& roleName) {
    return VIdideData::Shown().roleBag.HasPutRole(roleName);
}

}  // namespace quintaro
