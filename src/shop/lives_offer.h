#pragma once

#include <optional>

#include "engine/fwd.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The out-of-lives offer: all missing lives for coins, one for a video, or half an hour without limit from the store.
class GetMoreManager : public Component {
public:
    static inline Ref<GetMoreManager> Instance;

    /// Opens the offer, unless it is open.
    static void Open();
    /// What filling up the missing lives costs, in coins.
    static int RefillPrice();
    /// Shows lives that have just been granted.
    static void ShowClaimRewardEffect(int lives);

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Another way out: the popup shrinks into the top bar's heart, or on the spot.
    void moveOut(std::optional<Vec3> heartPosition);

private:
    void ShowLives();
    void ShowVideoButton();
    void PlaceButtons();
    /// Without a way to buy, the paper ends under the message, as it ends under the buttons with them.
    void FitPaper();
    Routine ShowStorePanel();
    Routine CountDown();

    bool TakeTap() const;
    void OnClose();
    void OnRefill();
    void OnVideo();
    void OnHeartIPABuy();
    void OnHalfHourBought();
    void VerifyTamsiTest();
    void Close();

    Ref<Object> m_transform;
    Ref<Object> Button_RefillLives;
    Ref<Object> Button_Ads;
    Ref<Image> heart_;
    Ref<Text> lives_;
    Ref<Text> MSG;
    Ref<Text> Text_Golds;
    Ref<Object> GoldImg_VIP;
    /// The video button shows the first while it is ready and the second while it cools down.
    Ref<Object> Ads_Img;
    Ref<Object> CD_Ads;
    Ref<Image> CD_Mask;
    Ref<Text> CDTimer;
    Ref<Object> m_IPAObj;
    Ref<Text> priceText;
    Curve intoCur;
    /// The paper's full height, and what its row of buttons takes of it: from under the message to under the buttons.
    float paperHeight_ = 0;
    float buttonRowHeight_ = 0;

    int GoldNeeds = 0;
    bool isAdsCDing = false;
    bool isIAPEnd = false;
    bool isEnd = false;
    std::optional<double> lastHeartTap_;
    int quickHeartTaps_ = 0;
};

}  // namespace quintaro
