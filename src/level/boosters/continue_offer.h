#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class CoinBar;

/// The popup that sells five more moves when a level runs out of them. It always hands the board back in
/// `playing`: revived, or with its continues used up.
class BuyMovesManager : public Component {
public:
    /// The open offer, if any.
    static inline Ref<BuyMovesManager> Instance;

    /// Opens the offer, unless one is waiting for an answer.
    static void Open();
    /// False once it has been answered and is on its way out.
    bool isWaiting() const { return !isEnd; }
    /// Leaves unanswered and lets play go on, because moves have come from elsewhere.
    void Withdraw();

    void Bind(Binder& bind) override;
    void Awake() override;

private:
    void ShowGoals();
    void ShowCoinPanel();
    bool TakeTap();

    void OnDeclineClick();
    void OnCoinsClick();
    void OnVideoClick();
    void BuyButtonClick();
    void CloseButtonClick();
    void InActivityFail();

    void RewardVideo();
    void OnBought();
    void Leave();

    /// The panel that takes coins or a no, and the store's, which is shown first.
    Ref<Object> scaler;
    Ref<Object> newIpa;
    Ref<Object> curtain_;
    Ref<Text> newipa_priceText;
    Ref<Object> Button_PlayOn;
    Ref<Object> DiscountButton_PlayOn;
    Ref<Object> Button_Ads;
    /// The rows of goals, one on each panel.
    std::vector<Ref<Object>> goalRows_;
    Ref<Skeleton> anim;
    Ref<CoinBar> coinBar_;

    int GoldNeeds = 0;
    bool isEnd = false;
    bool hasAwarded = false;
};

}  // namespace quintaro
