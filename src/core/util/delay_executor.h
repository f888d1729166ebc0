#pragma once

#include "engine/base/handle.h"

/// Delayed calls on game time that are no tweens: they survive `tween::KillAll` and scene switches. Calls that fall
/// due in one frame run newest first.
namespace quintaro::DelayCallExtention {

/// At once for a delay of 0 or less. The call is dropped with its owner.
void Delay(Owner owner, Callback callback, float delay);
/// A call that nobody owns.
void AddCommonDelay(Callback callback, float delay);
/// Drops every pending call of the owner.
void KillDelay(Owner owner);

}  // namespace quintaro::DelayCallExtention
