#pragma once

#include "engine/base/handle.h"

namespace quintaro {

/// Calls back after `seconds` of game time: at once for 0, else in a later frame. It is a tween: it runs in creation
/// order with them and dies with `tween::KillAll` or its owner, but not when the owner is merely inactive.
/// `Kill` on the result, which is absent for 0, cancels it.
Ref<Tweener> delayCall(Owner owner, float seconds, Callback callback);
/// A whole number would leave it unclear whether seconds or frames are meant.
Ref<Tweener> delayCall(Owner owner, int, Callback callback) = delete;

/// Calls back after `frames` frames, 0 meaning the next one; first in, first out. It is a routine: it survives
/// `tween::KillAll` and is dropped when the owner is deactivated.
void delayCallFrames(Owner owner, int frames, Callback callback);

}  // namespace quintaro
