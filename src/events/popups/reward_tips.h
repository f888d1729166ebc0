#pragma once

#include <vector>

#include "core/events/activity_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The bubble that an event popup opens over its prize to list the rewards of the next step. Several may stand at
/// once; a tap on one closes it.
class Popup_RewardTips : public Component {
public:
    /// Opens a bubble from the template over the point `at`, raised by `rise`.
    static Ref<Popup_RewardTips> Open(const Template& bubble, std::vector<ActivityReward> rewards, Vec3 at, float rise);

    void Bind(Binder& bind) override;
    void Init(std::vector<ActivityReward> rewards, Vec3 position);
    void ClickCloseBtn();

private:
    std::vector<Ref<Object>> m_kRewardItemTransArray;
    std::vector<Ref<Image>> m_kItemIconArray;
    std::vector<Ref<Text>> m_kItemCountArray;
    std::vector<Picture> m_kRewardIconSpriteArray;
    Ref<Object> m_kContentTrans;
    std::vector<ActivityReward> m_kRewardInfoArray;
};

}  // namespace quintaro
