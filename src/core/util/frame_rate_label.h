#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Shows the frame rate in the `Text` of its object.
class FPS2 : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void Update() override;

private:
    void Show(double framesPerSecond);

    float f_UpdateInterval = 0.5f;
    double f_LastInterval = 0;
    int i_Frames = 0;
};

}  // namespace quintaro
