#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/motion/curve.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quintaro {

enum class RewardClaimItemType {
    Gold,
    Lollipop,      ///< the hammer booster
    Rocket,        ///< the broom booster
    FlyingSaucer,  ///< the magic-cap booster
    Heart,
    FreeHeart,  ///< this and the next three: unlimited use, in minutes
    FreeLollipop,
    FreeRocket,
    FreeFlyingSaucer,
    Item_0,
    Item_1,
    Item_2,
    Item_3,
    Item_4,
    Item_5,
    FreeBoosterStarts,  ///< level starts with free pre-level boosters
    NoAds,
    RoleSkin = 999,
};

/// One reward to show.
struct RewardClaimItemData {
    RewardClaimItemType type = RewardClaimItemType::Gold;
    int number = 0;
    /// The caller's own tag, handed back untouched.
    int id = 0;
    /// The picture of a `RoleSkin`.
    Picture param{};
};

/// Shows rewards: they spring out, hang for a moment and fade, and the popup destroys itself.
///
/// It grants nothing. Grant before opening it: a popup that is destroyed early never calls back.
class RewardClaimPopup : public Component {
public:
    using Rewards = std::vector<RewardClaimItemData>;
    using OnShown = std::function<void(const Rewards&)>;

    static Ref<RewardClaimPopup> Create();

    /// Starts the show. `callBack` may be empty; it runs once, `time` * 4.6 + 0.2 seconds after the rewards
    /// appear, even if the caller is gone by then. With `isShowGiftPack` a gift box opens first.
    void Init(Rewards rewards, OnShown callBack = {}, float time = 0.5f, bool isShowGiftPack = false);

    void Bind(Binder& bind) override;

    /// Where entry `index` of `count` comes to rest.
    static Vec2 PlaceOf(int index, int count);
    /// "x3" for a count, "1.5h" for a duration, nothing for a thing that is one of a kind.
    static std::string LabelOf(const RewardClaimItemData& reward);

private:
    Ref<Object> MakeItem(const RewardClaimItemData& reward);
    Routine OpenGiftBox();
    Routine Show(float time, bool isShowGiftPack);
    void FlyOut(Ref<Object> item, Vec2 target, float seconds);

    Template itemTemplate_;
    /// By the value of the kind.
    std::vector<Picture> rewardSprite;
    Ref<Object> rewardItemPar;
    Ref<Object> effectGos;
    Ref<Object> startGo;
    Ref<Skeleton> giftPack;
    Curve scaleXCur, scaleYCur, posXCur, posYCur, alphaCur, alphaAllCur, rotateCur;

    Rewards rewardClaimItemDatas;
    OnShown onShown_;
    std::vector<Ref<Object>> rewardGos;
    bool giftBoxIsShut_ = true;
};

}  // namespace quintaro
