#pragma once

#include <array>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One bone, and the shape of the cover that lies over it.
class BoneManager : public Component {
public:
    void Bind(Binder& bind) override;

    void InitBone(M_ItemType kind, std::vector<Cell> cells);
    const std::vector<Cell>& cells() const { return OccupyPos; }

    /// Draws what is left of the cover as one connected patch.
    void RefreshBoneCookieSprites();
    /// Whether none of its cells is covered any more.
    bool CanCollectBone() const;

    /// Flies to the goal slot; the level cannot end meanwhile.
    void CollectBoneCookie(int slot);
    /// Leaves without counting.
    void CleanBoneCookie();

private:
    bool bIsBoneCookie(Cell cell) const;
    void FlyBone(Ref<Object> flier, int slot);

    /// The bone's shapes, from `Bone2_Row` on.
    std::vector<Ref<Object>> m_Bones;
    std::array<Picture, 11> m_BonesCookieSprite;
    std::vector<Cell> OccupyPos;
};

}  // namespace quintaro
