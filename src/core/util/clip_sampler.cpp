/*
 * Poses an object with its animation's default clip at a given time, so that a caller can read the
 * pose.
 */
#include "core/util/clip_sampler.h"

#include "engine/motion/animation.h"

namespace quintaro {

REGISTER_COMPONENT(ADCollector);

void ADCollector::Start() {
    // An animation set earlier through Create is kept.
    if (!mAnimation) Create(Get<Animation>());
}

Ref<Object> ADCollector::Sample(float time) {
    mAnimation->Sample(mAnimation->DefaultClip(), time);
    return mAnimation->object();
}

}  // namespace quintaro
