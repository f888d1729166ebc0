#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "map/arrival_chain.h"

namespace quintaro {

/// The VIP offer: a weekly membership with its extras. Bought, it shows what came with it in the daily bonus's
/// VIP-only panel. Opened by the arrival chain it takes the chain up as it goes away, however that happens; opened from
/// the top bar it takes nothing up.
class SpecialOfferManager : public Component {
public:
    /// Opens the offer; `closeCallBack` runs once as it goes.
    static void AutoStart(ArrivalNext closeCallBack);

    void Bind(Binder& bind) override;
    void Start() override;
    void OnDisable() override;

private:
    void OnButtonClick(Ref<Object> tapped);
    void OnClose() { OnButtonClick(ButtonClose); }
    void OnBuy() { OnButtonClick(BuyButton); }
    void OnClickTermsOfService();
    void OnClickPrivacyPolicy();
    void Leave();
    void MoveOut();
    static void OnBought(Ref<SpecialOfferManager> offer, Template popupBonus);

    Ref<Object> m_kBottomTipObj;
    Curve intoCur{Ease::OutBack};
    Ref<Object> curtainObj, BuyButton, ButtonClose, m_Scaler;
    Ref<Text> Termsofservice, Privacypolicy;
    Ref<Object> alreadyVIP, Notice;
    Template popupBonus;
    ArrivalNext closeCallBack;
    bool isEnd = false;
};

}  // namespace quintaro
