/*
 * Keeps the buried bones and decides when one comes free. CreateBone adds to the list, and
 * OnCookieEaten redraws the bone on the eaten cell and, once nothing covers it, clears its floors
 * and removes it from the list.
 */
#include "board/blockers/bones.h"

#include "board/blockers/bone_view.h"
#include "board/effects/flight.h"
#include "board/engine/game_play.h"
#include "board/model/square.h"
#include "engine/engine.h"

namespace quintaro {

void Bones::CreateBone(Cell anchor, M_ItemType kind) {
    const Ref<BoneManager> bone = Instantiate(boneTemplate_, object())->Get<BoneManager>();
    bone->InitBone(kind, Footprint(As<M_SquareState>(kind), anchor));
    m_BoneItemList.push_back(bone);
}

void Bones::RefreshBoneItemsSprite() {
    for (Ref<BoneManager> bone : m_BoneItemList) bone->RefreshBoneCookieSprites();
}

void Bones::OnCookieEaten(Cell cell) {
    const Ref<BoneManager> bone = BoneAt(cell);
    if (!bone) return;
    bone->RefreshBoneCookieSprites();
    if (!bone->CanCollectBone()) return;

    for (Cell part : bone->cells()) {
        SquareManager& square = *owner().FloorPool[part];
        if (square.SquareState_Down == M_SquareState::BoneCookie_CollectedState) {
            square.setState_Bottom(M_SquareState::Normal);
        }
    }
    // Dropped from the list before it leaves, so HasBone stops reporting it while its view is
    // still animating.
    RemoveFirst(m_BoneItemList, bone);
    // Slot 0 means there is no goal to fly to, and the bone then just shrinks away.
    if (const int slot = flight::SlotOf(Collections::BoneCookie)) {
        bone->CollectBoneCookie(slot);
    } else {
        bone->CleanBoneCookie();
    }
}

bool Bones::HasBone(Cell cell) const {
    return static_cast<bool>(BoneAt(cell));
}

// Null when no buried bone covers the cell.
Ref<BoneManager> Bones::BoneAt(Cell cell) const {
    for (Ref<BoneManager> bone : m_BoneItemList) {
        if (Contains(bone->cells(), cell)) return bone;
    }
    return nullptr;
}

}  // namespace quintaro
