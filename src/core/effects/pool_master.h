#pragma once

#include <functional>

#include "core/effects/pool_type.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One hand-out of a pooled copy. It ends when the copy goes back, so it never refers to the copy's next user.
struct PoolLease {
    Ref<Object> copy;
    unsigned handOut = 0;

    /// Whether the copy is still out on this hand-out.
    explicit operator bool() const;
};

/// The game-wide pool of short-lived effects. Copies outlive scenes and keep what their last user changed in their
/// components (picture, time scale); scale, alpha and drawing order are restored. A copy that is destroyed from outside
/// is simply forgotten. Within a scene the pool keeps as many idle copies as its busiest turn had out; when the next
/// scene opens, only the common effects that are made in advance are kept, as many as one busy turn needs.
namespace PoolMaster {

/// Makes the frequent board effects in advance, one kind a frame from the next frame on. Only an optimisation: any
/// kind loads on its first spawn.
void PreloadCommonEffects();
/// Nothing when the kind is already loaded or has no template.
void PreLoadPool(PoolType kind, int count);

/// An active copy at that world position, turned by `degrees` about z; `OnEnable` runs on every hand-out.
/// Absent for `Null`. A kind without a template is a counted error and gives nothing.
Ref<Object> SpawnItem(PoolType kind, Vec3 position, float degrees = 0);

/// Takes a copy back and stops its tweens. Harmless when it is absent or already back. An object that is not the
/// pool's is destroyed.
void DespawnItem(Ref<Object> copy);
/// The form for anything that happens later: nothing when the hand-out has ended meanwhile.
void DespawnItem(PoolLease lease);
PoolLease LeaseOf(Ref<Object> copy);
/// Takes the copy back after `seconds` of game time, unless this hand-out has ended by then.
void DespawnAfter(Ref<Object> copy, float seconds);
/// Takes back every copy that is out.
void PoolClear();

/// Keeps the copy at its present offset from `target`, a little in front of it, until it goes back.
void SetFollowTarget(Ref<Object> copy, Ref<Object> target, bool followRotation = false);

/// Sets what prepares every copy of `kind` as it is handed out, after its `OnEnable`: how the room that owns an effect
/// resets it. Call it from a `REGISTER_STARTUP` hook.
void SetSpawnHook(PoolType kind, std::function<void(Object& copy)> prepare);

}  // namespace PoolMaster
}  // namespace quintaro
