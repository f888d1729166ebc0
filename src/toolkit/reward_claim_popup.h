#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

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
    ValentineDay,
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
};

}  // namespace quintaro
