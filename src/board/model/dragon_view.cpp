/*
 * Animates the creature of an egg piece. `DragonCollect` only starts the jump; the handler
 * connected in `Awake` waits for that clip to end and then loops the flapping. The shell burst is
 * a separate object that removes itself after 1.5 seconds.
 */
#include "board/model/dragon_view.h"

#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr char kJumpClip[] = "baoza_2";
constexpr int kFlyingOrder = 150;
constexpr float kShellSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(DragonManager);

void DragonManager::Bind(Binder& bind) {
    bind.Field("eggBreak", DragonEggBreakEffect);
}

void DragonManager::Awake() {
    Get<Skeleton>()->onComplete.Connect(this, [this](const TrackEntry& clip) {
        if (clip.name() != kJumpClip) return;
        Get<Skeleton>()->Play("LD_fei", true);
        // A higher order is kept: 20 becomes 150, but 200 stays 200.
        object()->SetOrder(std::max(object()->order(), kFlyingOrder));
    });
}

void DragonManager::DragonCollect() {
    Get<Skeleton>()->Play(kJumpClip);
}

void DragonManager::EggBreak(Vec3 position) const {
    DestroyAfter(Instantiate(DragonEggBreakEffect, position), kShellSeconds);
}

}  // namespace quintaro
