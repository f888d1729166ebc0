#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects/pool_master.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;

/// A booster at work on the board. Unless told otherwise it plays the strike of the armed kind, has the board
/// apply the booster at the moment of impact, and removes itself.
class ToolAnimation : public Component {
public:
    static Ref<ToolAnimation> Create(Vec3 position);

    /// The world position of the target piece.
    Vec2 m_targetPos{};

    /// Plays one layer of the mirror.
    void InitToolAnimation(std::string_view clip, int sortingOrder);
    /// Becomes a hand that picks a piece up.
    void InitExhangeHand(Ref<ItemManager> piece);
    /// Tells a hand where to carry its piece.
    void StartExchange(Vec3 target, bool isFirstHand);
    /// Has a hand put its piece down and leave.
    void StopExchangeHand();
    /// Sends the hat away when its colour is cleared.
    void StopMagicCap();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

private:
    void Strike();
    void state_End(const std::string& clip);
    void state_Event(const std::string& event);
    void BurstRocket();
    void Hold(float scale, float seconds);
    void Drop();
    Routine ExchangeItem();

    Ref<Skeleton> m_animation;
    Ref<Object> m_ItemBone;
    /// The four rockets that fly up, down, left and right.
    std::array<Ref<Object>, 4> rockets_;
    std::vector<PoolLease> trails_;
    bool isInit = false;

    // As a hand.
    Ref<ItemManager> m_FollowItem;
    Vec2 m_ExchangeOrigPos{};
    Vec2 m_ExchangeTargetPos{};
    bool isReadyToExchange = false;
    bool isExchangeCancle = false;
    /// When it may start to carry; none until it knows where to.
    std::optional<double> carryTime_;
};

}  // namespace quintaro
