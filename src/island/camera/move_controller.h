#pragma once

#include "engine/motion/curve.h"
#include "engine/render/perspective.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"

namespace quintaro {

/// The island's camera: it stands at height `yOffSet` over the ground, tilted `normalAngle` degrees down (steeper,
/// `editAngle`, in build mode), pans with the pointer, zooms with two fingers or the wheel by changing its height,
/// keeps inside the rectangle of `lbPoint` and `rtPoint` (x and z), and glides between the two views. It drives the
/// engine's perspective camera on the same object.
class MapMoveController final : public Component {
public:
    static inline Ref<MapMoveController> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Two fingers zoom: closing them raises the camera, within its heights.
    void Pinch(const Input::Touch& first, const Input::Touch& second);
    /// One pan step, which keeps the ground that was under the pointer under it; the editing tools call it when a drag
    /// edits nothing.
    void MoveMap();
    void SetMapPos(Vec3 position);
    Vec3 CalMapPos(Vec3 position) const;
    void SetYOffSet(float value);
    /// Changes the height so that the ground seen at `centreFactor` of the screen's height stays where it is.
    void MoveToYOffSet(float height, float centreFactor);
    void MoveToYOffSet(float height, float angle, float centreFactor);
    /// How far along z, from under the camera, lies the ground seen at `centreFactor` of the screen's height.
    float CalViewCenterDis(float angle, float height, float centreFactor) const;
    void EnterEdit();
    void ExitEdit();
    void FlashLastMouseP();
    /// The island's world, under which a press pans the camera even where a screen control is hit.
    static void SetIslandRoot(Ref<Object> root);
    /// Looks at a ground point from the current height.
    void LookAt(Vec3 ground);
    Vec2 GetMousePos() const;
    float tilt() const { return object()->rotation().x; }

    Ref<PerspectiveCamera> cam;
    /// Raised whenever a view transition changes the tilt.
    Signal<> onCamRotationChangeEvent;
    Signal<> onBeginDrag, onEndDrag;
    Vec2 lbPoint{0, 0}, rtPoint{60, 60};
    Curve enterEditCure, exitEditCure;
    float enterEditTime = 0.5f, exitEditTime = 0.5f;
    float normalAngle = 60, editAngle = 75;
    float editYOffSet = 14;
    float yOffSet = 12;
    Vec2 yOffSetArrange{-1000, 1000};
    /// The share of the ground passed under the finger by which a pan moves the camera: 1 keeps it under the finger.
    float totuchMoveSpeed = 1;
    /// Height per pixel by which two fingers close.
    float totuchScaleSpeed = 0.02f;
    /// Height per wheel notch, as a share of the height.
    float wheelScale = 0.1f;
    bool ban = false;
    Vec2 _lastMouseP;

private:
    Routine Transition(float height, float angle, Curve curve, float seconds);
    void Apply();

    bool _hasDown = false;
    bool _clickDownUI = false;
    bool _hasDrag = false;
    float _oldYOffSet = 0;
};

}  // namespace quintaro

namespace quintaro {

/// The ground under the whole island: the mouse wheel over it zooms the island's camera toward the pointer.
class IslandWheel final : public PointerHandler {
public:
    void Bind(Binder&) override {}
    bool TakesPresses() const override { return false; }
    bool TakesScrolls() const override { return true; }
    void OnScroll(const PointerEvent& event) override;
};

}  // namespace quintaro
