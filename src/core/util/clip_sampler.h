#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Reads a curve out of a keyframe clip, by posing an object with it.
class ADCollector : public Component {
public:
    void Start() override;

    /// Takes the default clip of that animation instead of the own object's.
    void Create(Ref<Animation> animation) { mAnimation = animation; }
    /// The animation's object as the clip has it after `time` seconds.
    Ref<Object> Sample(float time);

private:
    Ref<Animation> mAnimation;
};

}  // namespace quintaro
