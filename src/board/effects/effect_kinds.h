#pragma once

#include <string_view>

#include "core/effects/pool_type.h"
#include "core/levels/board_codes.h"
#include "engine/scene/object.h"

namespace quintaro {

/// The burst with which an ordinary piece of that colour pops.
PoolType PopEffectOf(M_ItemColor colour);
/// The glow that gathers on a new special piece of that colour.
PoolType GatherEffectOf(M_ItemColor colour);
/// The member for `colour` of a family of six effects that starts with `green`.
PoolType EffectInColour(PoolType green, M_ItemColor colour);

/// Spawns an effect that returns itself to the pool, mirrored at random, and plays `clip` on it.
void PlayBreakEffect(PoolType kind, std::string_view clip, Vec3 position, float speed = 1);

}  // namespace quintaro
