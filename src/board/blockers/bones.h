#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class BoneManager;
class M_GamePlay;

/// Bones of two to eight cells lie under a cookie floor, and are dug out when none of their cells keeps any of it.
class Bones : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// `anchor` is the bone's bottom-left cell.
    void CreateBone(Cell anchor, M_ItemType kind);
    void RefreshBoneItemsSprite();

    /// To be called when the cell's floor has become `BoneCookie_CollectedState`. Redraws the cover of the bone there;
    /// if that was the last of it, frees the bone's floors and sends the bone to its goal.
    void OnCookieEaten(Cell cell);

    /// Whether a bone that is still buried lies under the cell.
    bool HasBone(Cell cell) const;

private:
    Ref<BoneManager> BoneAt(Cell cell) const;

    Template boneTemplate_{"LevelRes/Board/Bone"};
    /// The bones that are still buried.
    std::vector<Ref<BoneManager>> m_BoneItemList;
};

}  // namespace quintaro
