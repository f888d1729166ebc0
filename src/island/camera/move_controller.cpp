/*
 * Moves the island camera by drag, pinch, wheel and edit transition. The controller object's local
 * position is the eye, with yOffSet as its height; CalMapPos keeps it within the map, and Apply
 * turns it into the camera's tilt, distance and target. Update reads the input and LateUpdate
 * applies the result, so changes made in between reach the camera in the same frame. IslandWheel
 * feeds the wheel into the same height change as the pinch.
 */
#include "island/camera/move_controller.h"

#include "engine/base/per_run.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "island/camera/camera_lock.h"

namespace quintaro {

REGISTER_COMPONENT(MapMoveController);

namespace {

constexpr float kNarrowAspect = 0.5625f;

float Tan(float degrees) {
    return std::tan(glm::radians(degrees));
}

struct IslandRoot {
    Ref<Object> root;
};

}  // namespace

void MapMoveController::Bind(Binder& bind) {
    bind.Field("cam", cam);
    bind.Field("lbPoint", lbPoint);
    bind.Field("rtPoint", rtPoint);
    bind.Field("enterEditCure", enterEditCure);
    bind.Field("exitEditCure", exitEditCure);
    bind.Field("enterEditTime", enterEditTime);
    bind.Field("exitEditTime", exitEditTime);
    bind.Field("normalAngle", normalAngle);
    bind.Field("editAngle", editAngle);
    bind.Field("editYOffSet", editYOffSet);
    bind.Field("yOffSet", yOffSet);
    bind.Field("yOffSetArrange", yOffSetArrange);
    bind.Field("totuchMoveSpeed", totuchMoveSpeed);
    bind.Field("totuchScaleSpeed", totuchScaleSpeed);
    bind.Field("wheelScale", wheelScale);
}

void MapMoveController::Awake() {
    instance = this;
    object()->SetRotation({normalAngle, 0, 0});
    SetMapPos(object()->localPosition());
}

void MapMoveController::SetIslandRoot(Ref<Object> root) {
    PerRun<IslandRoot>().root = root;
}

void MapMoveController::Start() {
    Apply();
}

Vec2 MapMoveController::GetMousePos() const {
    return Input::PointerPosition();
}

// Makes the present pointer position the start of the next pan step, so motion made before this
// call does not move the map.
void MapMoveController::FlashLastMouseP() {
    _lastMouseP = GetMousePos();
}

void MapMoveController::Update() {
    // The release is handled before the press, so when both fall in one frame the old drag ends
    // before the new one begins.
    if (Input::PointerReleased()) {
        _hasDown = false;
        if (std::exchange(_hasDrag, false)) onEndDrag();
    }
    if (Input::PointerPressed()) {
        // A press that begins on a screen control outside the island does not pan it.
        _clickDownUI = UIUtil::IsPointerOverUI(PerRun<IslandRoot>().root.get());
        _hasDown = true;
        _lastMouseP = GetMousePos();
    }
    const std::vector<Input::Touch>& touches = Input::Touches();
    if (!ban && !CameraLock::Held(CameraLock::Stops::Panning)) {
        // A second finger ends the pan until the next press.
        if (touches.size() == 2) {
            _hasDown = false;
        } else if (_hasDown && !_clickDownUI && Input::PointerHeld()) {
            MoveMap();
            // Raised once per drag, on the first frame that pans, even if the pointer has not
            // moved yet. onEndDrag follows only a drag that was begun here.
            if (!std::exchange(_hasDrag, true)) onBeginDrag();
        }
    }
    // A pinch zooms even while an editing tool holds the pointer.
    if (!ban && !CameraLock::Held(CameraLock::Stops::PanningAndZoom) && touches.size() == 2)
        Pinch(touches[0], touches[1]);
}

void MapMoveController::Pinch(const Input::Touch& first, const Input::Touch& second) {
    const float now = glm::distance(first.pixel, second.pixel);
    const float before = glm::distance(first.pixel - first.delta, second.pixel - second.delta);
    if (before == now) return;
    // Spreading the fingers makes now larger than before and lowers the camera; closing them
    // raises it.
    const float height =
        std::max(std::min(yOffSet + (before - now) * totuchScaleSpeed, yOffSetArrange.y), yOffSetArrange.x);
    // The factor is 0.5 at the middle of the screen. Fingers whose mean y is a quarter of the
    // window's height give 0.75.
    const float centre = 1 - (first.pixel.y + second.pixel.y) * 0.5f / Screen::WindowPixels().y;
    MoveToYOffSet(height, centre);
}

void MapMoveController::LateUpdate() {
    Apply();
}

void MapMoveController::MoveMap() {
    const Vec2 p = GetMousePos();
    const Vec2 last = std::exchange(_lastMouseP, p);
    if (!cam || p == last) return;
    // The ground that was under the finger comes under it again: the camera moves by as much ground as lies
    // between the two points, seen through the lens as it stands now.
    Apply();
    const Lens lens = cam->lens();
    const std::optional<Vec3> before = lens.OntoPlane(last), now = lens.OntoPlane(p);
    // A ray may miss the ground; the step is then dropped, and the next one starts from the
    // present point.
    if (!before || !now) return;
    const Vec3 shift = (*before - *now) * totuchMoveSpeed;
    SetMapPos(object()->localPosition() + shift);
    Apply();
}

void MapMoveController::SetMapPos(Vec3 position) {
    object()->SetLocalPosition(CalMapPos(position));
}

// The given height is ignored in favour of yOffSet. On screens wider than 0.5625 the x limits move
// inwards by the excess aspect times the depth of ground in view. With a tilt of 50, a field of
// view of 40, a height of 10 and an aspect of 0.75, that is 0.1875 * 10 * (tan 60 - tan 20), about
// 2.57. The upper limits are applied last and win if the limits cross.
Vec3 MapMoveController::CalMapPos(Vec3 p) const {
    const float r = Screen::Aspect();
    float m = 0;
    if (r > kNarrowAspect) {
        const float a = tilt(), f = cam ? cam->fieldOfView : 40, l = 90 - a - f * 0.5f;
        m = (r - kNarrowAspect) * (yOffSet * Tan(f + l) - yOffSet * Tan(l));
    }
    float x = std::max(p.x, lbPoint.x + m), z = std::max(p.z, lbPoint.y);
    z = std::min(z, rtPoint.y);
    x = std::min(x, rtPoint.x - m);
    return {x, yOffSet, z};
}

void MapMoveController::SetYOffSet(float value) {
    yOffSet = std::max(std::min(value, yOffSetArrange.y), yOffSetArrange.x);
    // The position is set again because both its height and its side limits follow from yOffSet.
    SetMapPos(object()->localPosition());
}

void MapMoveController::MoveToYOffSet(float height, float centreFactor) {
    MoveToYOffSet(height, tilt(), centreFactor);
}

// Keeps the ground seen at the given screen row in place while the height changes. The shift must
// be worked out before SetYOffSet replaces the old height. The height should already lie in
// yOffSetArrange, as the pinch and the wheel see to, or the shift would belong to a height that is
// not taken.
void MapMoveController::MoveToYOffSet(float height, float angle, float centreFactor) {
    Vec3 p = object()->localPosition();
    p.z += CalViewCenterDis(tilt(), yOffSet, centreFactor) - CalViewCenterDis(angle, height, centreFactor);
    object()->SetLocalPosition(p);
    SetYOffSet(height);
}

// How far ahead of the eye, along z, the ground at a screen row lies. The row is 0 at the lower
// edge, 0.5 in the middle and 1 at the upper edge. At a tilt of 45 and a height of 10 the middle
// is 10 ahead; with a field of view of 40 the upper edge is 10 * tan 65, about 21.4.
float MapMoveController::CalViewCenterDis(float angle, float height, float centreFactor) const {
    const float h = (cam ? cam->fieldOfView : 40) * 0.5f;
    const float k = 0.5f / Tan(h);
    const float theta = glm::degrees(std::atan((centreFactor - 0.5f) / k));
    return Tan(90 - angle - h + (h + theta)) * height;
}

void MapMoveController::LookAt(Vec3 ground) {
    SetMapPos({ground.x, yOffSet, ground.z - CalViewCenterDis(tilt(), yOffSet, 0.5f)});
}

void MapMoveController::EnterEdit() {
    // A transition still under way is stopped, or two would set the position in turn.
    StopAllRoutines();
    _oldYOffSet = yOffSet;
    StartRoutine(Transition(editYOffSet, editAngle, enterEditCure, enterEditTime));
}

void MapMoveController::ExitEdit() {
    StopAllRoutines();
    // Without a positive remembered height the present one is kept, and only the angle changes.
    StartRoutine(Transition(_oldYOffSet > 0 ? _oldYOffSet : yOffSet, normalAngle, exitEditCure, exitEditTime));
}

Routine MapMoveController::Transition(float height, float angle, Curve curve, float seconds) {
    co_await NextFrame();
    const float startHeight = yOffSet;
    const Vec3 startAngles = object()->rotation();
    const float startTilt = startAngles.x;
    // Moving z by this much by the end keeps the ground in the middle of the view there.
    const float viewOffset = CalViewCenterDis(startTilt, startHeight, 0.5f) - CalViewCenterDis(angle, height, 0.5f);
    const float startZ = object()->localPosition().z;
    for (float t = 0;;) {
        t += Time::kStep;
        // The last step sets the exact targets, whatever the curve's end value is.
        if (t >= seconds) {
            if (startTilt != angle) {
                object()->SetRotation({angle, startAngles.y, startAngles.z});
                onCamRotationChangeEvent();
            }
            Vec3 p = object()->localPosition();
            // Here z goes in before SetYOffSet, which then brings the final position within the
            // map's limits. The steps on the way set z after it, so they are not held to the
            // limits.
            object()->SetLocalPosition({p.x, p.y, startZ + viewOffset});
            SetYOffSet(height);
            co_return;
        }
        const float e = curve.Evaluate(t / seconds);
        SetYOffSet(startHeight + e * (height - startHeight));
        if (startTilt != angle) {
            object()->SetRotation({startTilt + e * (angle - startTilt), startAngles.y, startAngles.z});
            onCamRotationChangeEvent();
        }
        Vec3 p = object()->localPosition();
        object()->SetLocalPosition({p.x, p.y, startZ + e * viewOffset});
        co_await NextFrame();
    }
}

void MapMoveController::Apply() {
    if (!cam) return;
    const Vec3 eye = object()->localPosition();
    cam->tilt = tilt();
    const float sine = std::sin(glm::radians(cam->tilt));
    // The distance along the view to the ground: a height of 10 at a tilt of 30 gives 20. A tilt
    // without a positive sine falls back to the height, which avoids dividing by zero.
    cam->distance = sine > 0 ? eye.y / sine : eye.y;
    cam->nearest = cam->farthest = cam->distance;
    const Lens lens = cam->lens();
    cam->target = eye + lens.forward() * cam->distance;
}

}  // namespace quintaro

namespace quintaro {

REGISTER_COMPONENT(IslandWheel);

void IslandWheel::OnScroll(const PointerEvent& event) {
    const Ref<MapMoveController> camera = MapMoveController::instance;
    if (!camera || camera->ban || CameraLock::Held(CameraLock::Stops::PanningAndZoom)) return;
    // The step is proportional to the height: at 10, with a wheelScale of 0.1, one unit of wheel
    // gives 9.
    const float height = camera->yOffSet * (1 - camera->wheelScale * event.wheel);
    const float clamped = std::max(std::min(height, camera->yOffSetArrange.y), camera->yOffSetArrange.x);
    const float centre = Clamp01(0.5f + event.position.y / Screen::ViewSize().y);
    camera->MoveToYOffSet(clamped, centre);
}

}  // namespace quintaro
