/*
 * Shows the remaining levels of a lock by choosing the skeleton skin named after their number, and
 * plays the clips for closing and being hit.
 */
#include "board/blockers/lock_view.h"

#include "board/effects/board_access.h"
#include "board/effects/effect_kinds.h"

namespace quintaro {

REGISTER_COMPONENT(LockManager);

void LockManager::SetLock(int levels, bool isStart) {
    const Ref<Skeleton> chains = object()->GetInChildren<Skeleton>();
    chains->SetSkin(std::to_string(levels));
    if (isStart) chains->Play("shengzi_ruchang");
}

void LockManager::CleanLock(int levelsLeft) {
    PlayBreakEffect(PoolType::IceBoxBreak, "zhao_tuichang", object()->position());
    // Returns before `SetLock`, so no skin "0" is requested; with 1 left, the lock takes skin "1"
    // and shakes.
    if (levelsLeft == 0) return Destroy(object());
    SetLock(levelsLeft, false);
    object()->GetInChildren<Skeleton>()->Play("shengzi_peng");
}

}  // namespace quintaro
