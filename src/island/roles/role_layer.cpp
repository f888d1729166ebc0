/*
 * Passes the editing tools' events to the characters' manager through signals kept per run, and
 * holds the role editor together with an owner that decides whether it may still be handed out.
 */
#include "island/roles/role_layer.h"

#include "core/island/island_store.h"
#include "engine/base/per_run.h"
#include "island/characters/roles_manager.h"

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
    // The raw pointer says nothing about the tool's life, so the owner is tested on each call and
    // null is returned once it is false.
    return hung.owner ? hung.editor : nullptr;
}

void RoleLayer::Start() {
    const Ref<MapRolesManager> manager = Get<MapRolesManager>();
    if (!manager) return;
    Signals& reactions = Reactions();
    reactions.buildSucceed.Connect(this, [manager] { manager->BuildSucceedCelebrate(); });
    reactions.buildDeleted.Connect(this, [manager] { manager->BuildDeleteDispirited(); });
    reactions.groundDeleted.Connect(this, [manager](Cell cell) { manager->GroudDeleteRunAway(cell); });
}

bool RoleLayer::HasPutRole(const std::string& roleName) {
    return VIdideData::Shown().roleBag.HasPutRole(roleName);
}

}  // namespace quintaro
