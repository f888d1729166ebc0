#pragma once

#include <array>

#include "screens/won/egg_rewards.h"
#include "screens/won/won_popup.h"

namespace quintaro {

/// The three eggs of the won popup, each holding island items. The first that the player opens is free; the other two
/// then show what they hold, and each can be had for a video.
class RewardEggs : public Topic<PopupManager_Victory_NoMoney> {
public:
    using Topic::Topic;

    void Bind(Binder& bind) override;

    /// Call before the win is recorded, which may move the player on to other rewards.
    void ReadRewardList() { RewardItem_List = GetRewardList(); }
    /// Brings the eggs out one by one.
    void ItemEggStartAnimation();
    void Hide();

private:
    static constexpr int kEggs = 3;

    struct Egg {
        std::optional<EggReward> reward;
        EggIcon icon;
        bool isGranted = false;
    };

    Routine ComeOut(int egg, float delay);
    void ItemEggChlick(int egg);
    void DrawRewards(int first);
    void OpenFree(int egg, std::array<float, 2> revealDelays);
    void Reveal(int egg);
    void OfferVideo(int egg);
    void OnVideoWatched();
    void ShowContents(int egg, bool opened) const;
    void GetReward(int egg);

    std::array<Ref<Skeleton>, kEggs> views_;
    Ref<Object> hint_;

    RewardItems RewardItem_List;
    std::array<Egg, kEggs> eggs_;
    bool _isCanClickEgg = false;
    /// The free egg has been taken.
    bool IsAdsGet = false;
    /// The egg for which a video was last offered.
    std::optional<int> OtherItem;
};

}  // namespace quintaro
