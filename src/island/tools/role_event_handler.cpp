/*
 * Turns taps on a character into selection through the build root, and deletes the character on
 * request. A tap in build mode hands this object to MapBuildRoot, or cancels the selection if it
 * already holds it. Select and CancelSelect mirror each other: one bans movement and raises the
 * delete tip, the other lifts the ban and hides the tip. The tip carries a callback to Delete.
 */
#include "island/tools/role_event_handler.h"

#include "core/island/island_access.h"
#include "core/island/island_texts.h"
#include "core/util/constants.h"
#include "island/camera/move_controller.h"
#include "island/characters/role.h"
#include "island/characters/role_behaviour.h"
#include "island/characters/roles_manager.h"
#include "island/items/build_bar.h"
#include "island/items/build_root.h"
#include "platform/native/island_reports.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {

REGISTER_COMPONENT(RoleEventHandler);

void RoleEventHandler::Start() {
    role();
}

// Looks the role up on first use, so the other methods work even if Start has not run yet.
Ref<ARole> RoleEventHandler::role() {
    if (!_role) _role = Get<ARole>();
    return _role;
}

void RoleEventHandler::OnPointerClick(const PointerEvent&) {
    MapBuildRoot* root = MapBuildRoot::Instance.get();
    if (!BuildMode::IsOpen() || !root) return;
    if (!root->IsSelected(this)) return root->SelectObj(this);
    root->CancelNowSelect();
    if (MapMoveController::instance) MapMoveController::instance->ban = false;
}

void RoleEventHandler::Select() {
    role()->banMove = true;
    role()->behavior()->Idle();
    MapRolesManager& manager = *MapRolesManager::instance();
    manager.onShowDeleteTip(object()->position() + Vec3(0, kBinAbove, 0), {this, [this] { Delete(); }});
}

void RoleEventHandler::CancelSelect() {
    role()->banMove = false;
    MapRolesManager::instance()->onHideTips();
}

void RoleEventHandler::Delete() {
    MapRolesManager& manager = *MapRolesManager::instance();
    // A friend's avatar leaves here, so the role store and the reports below are not touched for
    // it.
    if (const Ref<FBPlayerRole> avatar = role().As<FBPlayerRole>()) return manager.DeleteFBFriend(avatar);
    // Copied before DeleteRole because the reports still need the name afterwards.
    const std::string name = object()->name;
    BHRoleDao::PutRole(name, false);
    manager.DeleteRole(name);
    LF_SDKAgent::Instance().FirebaseEvent(
        "islanddecor_destory", {"islanddecor_name", "islanddecor_chapter", "change_amount", "destroy_name"},
        {name, LanguageConstKey::GetThemeAlias(M_Functions::State().ThemeIndex), 1, "TrashBin"});
    LF_SDK_Interface::PutRole(name, LF_SDK_Interface::kRemoved);
}

}  // namespace quintaro
