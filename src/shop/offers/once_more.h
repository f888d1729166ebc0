#pragma once

#include <vector>

#include "core/events/activity_types.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {

/// The once-more pack: up to three event rewards, had again for a video. A reward pack of the map opens it with
/// `InitPack` on the fresh copy. The rewards are granted in the frame in which the video ends, once; the claim popup
/// that follows only shows them.
class PopupOnceMore : public Component {
public:
    static constexpr int kSlots = 3;

    void Bind(Binder& bind) override;
    void Awake() override;

    void InitPack(int packType, bool isGoldChest, std::vector<ActivityReward> rewards, Callback callBack);
    /// The kind that the claim popup shows for a reward kind.
    static RewardClaimItemType _giftType2RewardClaimType(ActivityRewardType kind);
    /// "x" and the amount; minutes of unlimited lives written as a time, as `M_Functions::UnlimitedTime` writes it.
    static std::string LabelOf(const ActivityReward& reward);

private:
    void OnVideo() { AdsClaimPrize(true); }
    void AdsClaimPrize(bool isAds);
    void Grant();
    void CloseClick() { ButtonsOut(true); }
    void ButtonsOut(bool callBack);

    Ref<Object> m_Scaler;
    std::array<Ref<Object>, kSlots> Go_Bonus;
    std::array<Ref<Text>, kSlots> Bonus_Numbers;
    std::array<Ref<Image>, kSlots> Bonus_Icons;
    /// By reward kind.
    std::vector<Picture> m_tools;
    std::vector<ActivityReward> giftInPack;
    Callback callBack;
    int packType = 0;
    bool isGoldChest = false;
    bool hasAwarded = false;
    bool bEnd = false;
};

}  // namespace quintaro
