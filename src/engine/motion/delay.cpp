#include "engine/motion/delay.h"

#include "engine/motion/tweens.h"
#include "engine/scene/routine.h"

namespace quintaro {
namespace {

Routine CallAfterFrames(int frames, Callback callback) {
    do {
        co_await NextFrame();
    } while (--frames > 0);
    callback();
}

}  // namespace

Ref<Tweener> delayCall(Owner owner, float seconds, Callback callback) {
    if (!owner || !callback) return nullptr;
    if (seconds <= 0) {
        callback();
        return nullptr;
    }
    // The timer has no target of its own, so that killing the owner's tweens leaves its delays alone.
    return Tweens::StartTimer(LastingOwner(), seconds).OnComplete(owner, std::move(callback));
}

void delayCallFrames(Owner owner, int frames, Callback callback) {
    if (callback) StartRoutineFor(owner, CallAfterFrames(frames, std::move(callback)));
}

}  // namespace quintaro
