/*
 * Passes pointer events from a surface on the island grid to the single active editing tool, and
 * turns points of the view or the world into grid cells. A tool becomes active through
 * RegisterHandler, which ends the previous one, takes or releases the camera lock and switches the
 * receiver on. MapEventReceiver looks the tool up anew for each event, so one that was replaced or
 * destroyed since the last event is not called.
 */
#include "island/input/mouse_dispatch.h"

#include "core/island/map_grid.h"
#include "engine/render/perspective.h"
#include "island/camera/camera_lock.h"

namespace quintaro {

REGISTER_COMPONENT(MapMouseContoller);
REGISTER_COMPONENT(MapEventReceiver);

namespace {

constexpr std::string_view kLockName = "editing tool";

}  // namespace

void MapMouseContoller::Bind(Binder& bind) {
    bind.Field("eventReceiver", eventReceiver);
}

void MapMouseContoller::Awake() {
    instance = this;
}

void MapMouseContoller::Start() {
    RefreshReceiverSize();
    eventReceiver->SetActive(handler() != nullptr);
}

void MapMouseContoller::OnDestroy() {
    handler_ = nullptr;
    CameraLock::Release(kLockName);
}

// The owner reference guards the raw pointer: once the tool's component is gone this gives null,
// although handler_ still holds the old address.
IMouseHandler* MapMouseContoller::handler() const {
    return handlerOwner_ ? handler_ : nullptr;
}

// Registering the active tool again does nothing, so Begin is not repeated. Null only shuts down:
// the old tool gets End, the lock and the receiver go off, and onRegisterHandlerEvent is not
// raised.
void MapMouseContoller::RegisterHandler(IMouseHandler* next) {
    if (next == handler()) return;
    if (IMouseHandler* previous = handler()) previous->End();
    handler_ = next;
    handlerOwner_ = next ? next->handlerOwner() : nullptr;
    if (next && !next->CanMoveCamera()) {
        CameraLock::Take(kLockName, handlerOwner_, CameraLock::Lasts::WhileAlive, CameraLock::Stops::Panning);
    } else {
        CameraLock::Release(kLockName);
    }
    if (!next) {
        eventReceiver->SetActive(false);
        return;
    }
    next->Begin();
    eventReceiver->SetActive(true);
    onRegisterHandlerEvent(next);
}

void MapMouseContoller::UnResigterHandler(IMouseHandler* old) {
    if (!old || old != handler()) return;
    ClearHandler();
}

void MapMouseContoller::ClearHandler() {
    IMouseHandler* active = handler();
    if (!active) return;
    active->End();
    handler_ = nullptr;
    handlerOwner_ = nullptr;
    CameraLock::Release(kLockName);
    eventReceiver->SetActive(false);
}

Cell MapMouseContoller::GetNodePos(Vec2 viewPoint) {
    const auto lens = CurrentLens();
    const auto ground = lens ? lens->OntoPlane(viewPoint) : std::nullopt;
    // This cell lies outside the grid, so callers can drop it by testing for negative coordinates.
    if (!ground) return {-1, -1};
    return GetNodePos(*ground);
}

Cell MapMouseContoller::GetNodePos(Vec3 worldPoint) {
    const Ref<MapGrid> grid = MapGrid::Instance;
    return grid->GetNodePos(grid->object()->WorldToLocal(worldPoint));
}

// The pivot is the lower left corner, moved one cell out from the grid's origin: a map of 10 by 8
// cells gets a receiver of 12 by 10, with one spare cell on each side.
void MapMouseContoller::RefreshReceiverSize() {
    const Ref<MapGrid> grid = MapGrid::Instance;
    const Vec2 size = grid->cellSize * Vec2(grid->mapWidth + 2, grid->mapHeight + 2);
    eventReceiver->sizeDelta = size;
    eventReceiver->pivot = Vec2(0);
    eventReceiver->SetLocalPosition(Vec3(-grid->cellSize, 0));
}

template <class Call>
void MapEventReceiver::Forward(Call call) {
    const Ref<MapMouseContoller> controller = MapMouseContoller::instance;
    if (IMouseHandler* handler = controller ? controller->handler() : nullptr) call(*handler);
}

void MapEventReceiver::OnPointerDown(const PointerEvent& e) {
    Forward([&](IMouseHandler& h) { h.OnMouseClickDown(e); });
}

void MapEventReceiver::OnPointerUp(const PointerEvent& e) {
    Forward([&](IMouseHandler& h) { h.OnMouseClickUp(e); });
}

void MapEventReceiver::OnPointerClick(const PointerEvent& e) {
    Forward([&](IMouseHandler& h) { h.OnMouseClick(e); });
}

void MapEventReceiver::OnBeginDrag(const PointerEvent& e) {
    Forward([&](IMouseHandler& h) { h.OnMouseBeginDrag(e); });
}

void MapEventReceiver::OnDrag(const PointerEvent& e) {
    Forward([&](IMouseHandler& h) { h.OnMouseDrag(e); });
}

void MapEventReceiver::OnEndDrag(const PointerEvent& e) {
    Forward([&](IMouseHandler& h) { h.OnMouseEndDrag(e); });
}

}  // namespace quintaro
