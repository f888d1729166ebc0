#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Keeps its object turned the way the main camera is.
class FaceCamScript : public Component {
public:
    void Update() override;
};

/// Keeps its object exactly on another one.
class CameraF : public Component {
public:
    Ref<Object> target;

    void Bind(Binder& bind) override;
    void Update() override;
};

/// Cuts its object's children to the rectangle of another object, wherever that one moves.
class MaskClipFollow : public Component {
public:
    Ref<Object> mMask;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Update() override;
};

}  // namespace quintaro
