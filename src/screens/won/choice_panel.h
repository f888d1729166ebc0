#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "screens/won/win_record.h"

namespace quintaro {

class Victory_ChoiceItem;

/// The sale on a won popup: one to three cards of discounted goods, each bought at most once. Its object starts
/// hidden.
class ChoicePanel : public Component {
public:
    /// The purchases left in the sale that the cards belong to, as the running event tells it; nothing while no sale
    /// runs.
    static std::optional<int> SaleChancesLeft();

    void Bind(Binder& bind) override;

    /// Deals the cards. `dealt` runs when they are in, or at once when this win has nothing to offer.
    void InitChoiceItemNew(const WinRecord& win, Callback dealt);
    /// Gives coins or a life for a video, without using up a purchase.
    void ChoiceFreeClick();

private:
    void OnButtonClickNew(int card);
    void ChoiceDoubleClick(int card);
    void ChoiceSpecialGold(int card);
    void ChoiceSpecialBuy(int card);
    void GrantFreeReward();

    /// Opens the shop instead when the coins do not reach.
    bool TryPay(int card) const;
    void Claim(int card);
    void UpdateClaimState() const;
    void RefreshSaleChances() const;

    Ref<Skeleton> _choiceBgAni;
    std::array<Ref<Victory_ChoiceItem>, 3> _victory_ChoiceItems;
    Ref<Text> canBuyText;
    bool _isFreeRewardGold = true;
    int _freeRewardCount = 10;

    /// One for each card shown: whether it has been claimed.
    std::vector<bool> _claimStates;
    DouleCollectData _curCollectData;
    bool isInGoldPig_ = false;
};

}  // namespace quintaro
