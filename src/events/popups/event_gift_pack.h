#pragma once

#include <functional>
#include <vector>

#include "core/events/activity_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A screen for an event's rewards: a gift box opens, the rewards fly out of it one after another to their places,
/// and the receive button hands them to the callback and fades the screen away. No flow of the game opens it; the
/// event rewards are shown by the map's pack instead.
class ActivityGiftPack : public Component {
public:
    using OnReceive = std::function<void(const std::vector<ActivityReward>&)>;

    void Bind(Binder& bind) override;
    void Init(std::vector<ActivityReward> rewards, OnReceive callBack);
    void ReceiveClick();

    /// The places that the shown rewards took, in order; empty until they have flown.
    const std::vector<Ref<Object>>& rewardGos() const { return _rewardGos; }

private:
    void Open();
    Routine FlyRewards();
    Routine End();

    Template rewardPrefab;
    std::vector<Ref<Object>> oddNumberPoint, complexPoint;
    Ref<Object> startPoint, receiveGo;
    std::vector<Picture> rewardSprite;
    Ref<Skeleton> giftPack;
    std::vector<Ref<Object>> _rewardGos;
    std::vector<ActivityReward> activityReward;
    OnReceive receiveRewardCallBack;
    bool received_ = false;
};

}  // namespace quintaro
