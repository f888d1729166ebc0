#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Pulls a panel that is dragged up and down back into its range once the player lets go.
class FriendsPosition : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void Update() override;

    void setTouch(bool held) { isInTouch = held; }

    float minPos = 0;
    float maxPos = 1120;

private:
    float lastPos = 0;
    bool isInTouch = false;
};

}  // namespace quintaro
