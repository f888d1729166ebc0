#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// For tuning the landing clip: plays it every two seconds and logs how high it throws its object. No scene has one.
class Items : public Component {
public:
    void Update() override;

    float maxY = 0;

private:
    static constexpr float kInterval = 2;

    float time = kInterval;
};

}  // namespace quintaro
