/*
 * Moves placed items by drag and answers taps on them. The handler on an item starts a drag only
 * when MapBuildRoot has that item selected; BuildingDragTool then keeps the object under the
 * pointer, while the handler works out the cell below it and shows whether it fits. Letting go
 * commits the last tested cell through MoveTo. The tool's dragingObj tells a handler whether the
 * running drag is its own.
 */
#include "island/items/item_events.h"

#include "core/island/island_store.h"
#include "core/island/map_grid.h"
#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/drawing/grid_tips.h"
#include "island/items/build_bar.h"
#include "island/items/build_root.h"

namespace quintaro {

REGISTER_COMPONENT(BuildingDragTool);
REGISTER_COMPONENT(MapItemEventHandler);

void BuildingDragTool::Awake() {
    instance = this;
}

std::optional<Vec3> BuildingDragTool::PointerPoint(Vec2 view) {
    const auto lens = CurrentLens();
    return lens ? lens->OntoPlane(view) : std::nullopt;
}

// The offset keeps the grabbed spot under the pointer: an object at x 5 grabbed at x 4.2 has an
// offset of 0.8, so a pointer at x 6 puts it at 6.8. If the pointer misses the plane, the offset
// is zero.
void BuildingDragTool::BeginDrag(Ref<Component> obj, Ref<Object> dragRoot, const PointerEvent& event) {
    const auto point = PointerPoint(event.position);
    _draging = true;
    _dragingObj = obj;
    _dragRoot = dragRoot;
    _offSet = point ? dragRoot->position() - *point : Vec3(0);
}

// Listeners are called while dragingObj still names the object. OnDisable calls this too, so the
// signal can come without a drag.
void BuildingDragTool::EndDrag() {
    onEndDragEvent();
    _draging = false;
    _dragingObj = nullptr;
    _dragRoot = nullptr;
}

void BuildingDragTool::LateUpdate() {
    Follow();
}

void BuildingDragTool::Follow() {
    if (!_draging || !_dragRoot) return;
    if (const auto point = PointerPoint(Input::PointerPosition())) _dragRoot->SetPosition(*point + _offSet);
}

void MapItemEventHandler::Awake() {
    _mapItem = Get<AMapItem>();
}

bool MapItemEventHandler::IsEditing() {
    return BuildMode::IsOpen();
}

// A drag on an unselected item leaves dragingObj alone, which makes OnDrag and OnEndDrag pass over
// it as well.
void MapItemEventHandler::OnBeginDrag(const PointerEvent& event) {
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    if (!root || !root->IsSelected(_mapItem.get())) return;
    MapMoveController::instance->ban = true;
    BuildingDragTool::instance->BeginDrag(this, object(), event);
    _lastPos.x = kUntested;
    MapGridTipManager::instance->HideTipBtt();
    _oldShowGrid = MapGridLineManager::instance->IsShowing();
    MapGridLineManager::instance->ShowGrid(true);
    _mapItem->OnBeginDrag();
}

void MapItemEventHandler::OnDrag(const PointerEvent&) {
    _hasDrag = true;
    if (BuildingDragTool::instance->dragingObj() != Ref<Component>(this)) return;
    BuildingDragTool::instance->Follow();
    ShowDragTip(false);
}

void MapItemEventHandler::ShowDragTip(bool replayAni) {
    const Ref<MapGrid> grid = MapGrid::Instance;
    const Vec3 local = grid->object()->WorldToLocal(object()->position());
    const Cell size = _mapItem->size;
    // The object's position is taken as its middle, so half the size is subtracted to reach the
    // lower left cell: 5.3 cells along with a width of 3 gives 3.8, rounded to 4.
    const Cell c{RoundToInt(local.x / grid->cellSize.x - size.x * 0.5),
                 RoundToInt(local.y / grid->cellSize.y - size.y * 0.5)};
    // The tip is rebuilt only on a new cell, when it is hidden, or when the caller wants the
    // animation replayed.
    if (!replayAni && c == _lastPos && MapGridTipManager::instance->IsShowing()) return;
    _lastPos = c;
    MapGridTipManager::instance->ShowTip(c, size, _mapItem->CanUseAtPos(c), replayAni);
    MapGridNodeTipManager::instance->Refresh();
}

void MapItemEventHandler::OnEndDrag(const PointerEvent&) {
    if (BuildingDragTool::instance->dragingObj() != Ref<Component>(this)) return;
    MapMoveController::instance->ban = false;
    // The tool lets go before MoveTo, so its LateUpdate no longer pulls the item back to the
    // pointer.
    BuildingDragTool::instance->EndDrag();
    // A drop with no tested cell keeps the item where it was.
    _mapItem->MoveTo(_lastPos.x == kUntested ? _mapItem->pos : _lastPos);
    _mapItem->OnEndDrag();
    MapGridNodeTipManager::instance->Refresh();
    if (!_oldShowGrid) {
        MapGridLineManager::instance->ShowGrid(false);
        MapGridNodeTipManager::instance->HideAll();
    }
}

// A release after a drag is not a tap. On a visited island taps do nothing; in build mode a tap
// selects the item and a second one cancels it; otherwise each click handler on the object is
// called.
void MapItemEventHandler::OnPointerUp(const PointerEvent& event) {
    if (std::exchange(_hasDrag, false)) return;
    if (VIdideData::instance().visited) return;
    if (IsEditing()) {
        const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
        if (!root->IsSelected(_mapItem.get())) return root->SelectObj(_mapItem.get());
        root->CancelNowSelect();
        MapMoveController::instance->ban = false;
        return;
    }
    for (const auto& component : object()->componentList()) {
        if (auto* click = dynamic_cast<IBuildingNormalClickHandler*>(component.get())) click->OnClick(event);
    }
}

}  // namespace quintaro
