/*
 * Keeps at most one selected island object and tells the old one when the selection moves on. The
 * owner is stored beside the raw pointer, and nowSelectObj gives null once that owner is gone.
 */
#include "island/items/build_root.h"

#include "island/camera/move_controller.h"
#include "island/drawing/grid_tips.h"
#include "island/items/item_manager.h"

namespace quintaro {

REGISTER_COMPONENT(MapBuildRoot);

void MapBuildRoot::Bind(Binder& bind) {
    bind.Field("building", building);
    bind.Field("grass", grass);
}

void MapBuildRoot::Awake() {
    Instance = this;
    MapMoveController::SetIslandRoot(object());
}

void MapBuildRoot::Start() {
    MapMouseContoller::instance->onRegisterHandlerEvent.Connect(this,
                                                                [this](IMouseHandler* h) { OnRegisterHandler(h); });
}

IMapObj* MapBuildRoot::nowSelectObj() const {
    return selectedOwner_ ? _nowSelectObj : nullptr;
}

// Selecting the same object again skips CancelSelect but calls Select once more. Null cancels the
// old object and leaves nothing selected.
void MapBuildRoot::SelectObj(IMapObj* obj) {
    if (IMapObj* old = nowSelectObj(); old && old != obj) old->CancelSelect();
    _nowSelectObj = obj;
    selectedOwner_ = obj ? obj->selectOwner() : nullptr;
    if (obj) obj->Select();
}

void MapBuildRoot::DragSelectObj(IMapObj* obj) {
    if (IMapObj* old = nowSelectObj(); old && old != obj) old->CancelSelect();
    _nowSelectObj = obj;
    selectedOwner_ = obj ? obj->selectOwner() : nullptr;
    if (obj) obj->SelectDrag();
}

// The fields are cleared before the callback, so an object that asks the root during CancelSelect
// already finds nothing selected.
void MapBuildRoot::CancelNowSelect() {
    IMapObj* selected = nowSelectObj();
    _nowSelectObj = nullptr;
    selectedOwner_ = nullptr;
    if (selected) selected->CancelSelect();
}

// Runs when a tool is registered, not when one is cleared, so an item selected just before its
// tool shuts down stays selected.
void MapBuildRoot::OnRegisterHandler(IMouseHandler*) {
    CancelNowSelect();
    if (MapGridTipManager::instance) MapGridTipManager::instance->HideAllTip();
}

}  // namespace quintaro
