#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// One bear with its key: two by three cells when big, one by two when small.
class GoldKeyManager : public Component {
public:
    void Bind(Binder& bind) override;
    void OnDestroy() override;

    void setKeyPosition(bool isSmall, Vec2 centre, float degrees);
    /// Sends it to its goal if none of its cells is frozen; true only on the call that does.
    bool CheckFree();
    const std::vector<Cell>& cells() const { return m_checkPositions; }

private:
    Ref<Skeleton> m_BearAnimation;
    /// A frame and an emblem, which show where the bear lies while ice and pieces hide it.
    Ref<Object> bigMark_;
    Ref<Object> smallMark_;
    std::vector<Cell> m_checkPositions;
    std::string Anim_Head;
    bool isCollected = false;
};

}  // namespace quintaro
