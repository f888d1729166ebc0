/*
 * Opens the VIP offer, dresses it for the membership state and sees a purchase or a dismissal
 * through to the end. Start chooses the texts, the button and the notice by GetVIPState; after
 * that both buttons go through OnButtonClick, which ignores presses once isEnd is set. The arrival
 * chain's continuation waits in closeCallBack and is moved out before use, either by OnBought into
 * the bonus panel or by OnDisable, so only one of them passes it on.
 */
#include "shop/offers/special_offer.h"

#include "core/save/game_data.h"
#include "core/tuning/config.h"
#include "core/util/analytics_names.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "platform/settings.h"
#include "shop/daily/daily_bonus_claim.h"
#include "toolkit/fades.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(SpecialOfferManager);

namespace {

using namespace M_GameData;

constexpr int kCancelled = 1;
constexpr int kSubscribed = 2;
constexpr float kNoticeFadeSeconds = 0.6f;
constexpr float kTipDelaySeconds = 0.6f;
constexpr float kTipSeconds = 0.5f;
constexpr float kTipShownY = -622;
constexpr float kTipHiddenY = -2000;
constexpr float kMoveOutSeconds = 0.8f;
constexpr float kFirstLineRise = 24;
const Vec2 kUpwards{0, 1};

// The template is made on the first call and reused for later offers.
const Template& OfferTemplate() {
    static const Template offer("LevelRes/Offers/SpecialOffer");
    return offer;
}

}  // namespace

void SpecialOfferManager::AutoStart(ArrivalNext closeCallBack) {
    // The continuation is handed over after the copy is made. An offer made in another way has an
    // empty one, which OnDisable passes over.
    Instantiate(OfferTemplate())->Get<SpecialOfferManager>()->closeCallBack = std::move(closeCallBack);
}

void SpecialOfferManager::Bind(Binder& bind) {
    bind.Field("m_kBottomTipObj", m_kBottomTipObj);
    bind.Field("intoCur", intoCur);
    bind.Field("curtainObj", curtainObj);
    bind.Field("BuyButton", BuyButton);
    bind.Field("ButtonClose", ButtonClose);
    bind.Field("Termsofservice", Termsofservice);
    bind.Field("Privacypolicy", Privacypolicy);
    bind.Field("alreadyVIP", alreadyVIP);
    bind.Field("Notice", Notice);
    bind.Field("popupBonus", popupBonus);
    bind.Action("close", &SpecialOfferManager::OnClose);
    bind.Action("buy", &SpecialOfferManager::OnBuy);
    bind.Action("terms", &SpecialOfferManager::OnClickTermsOfService);
    bind.Action("privacy", &SpecialOfferManager::OnClickPrivacyPolicy);
}

void SpecialOfferManager::Start() {
    Termsofservice->SetText(Words(LanguageText::Terms_of_service));
    Privacypolicy->SetText(Words(LanguageText::privacy_title));
    m_Scaler = object()->Child("Scaler/Scaler");
    UIMovement::UI_MoveIn(m_Scaler);

    // State 2 shows the mark, state 1 turns the button into a renewal with two lines, and 0 leaves
    // the button as it is.
    const int state = GetVIPState();
    alreadyVIP->SetActive(state == kSubscribed);
    // The second line is there only to say what renewing keeps.
    const Ref<Object> secondLine = BuyButton->Child("Text2");
    secondLine->SetActive(state == kCancelled);
    if (state == kCancelled) {
        const Ref<Object> firstLine = BuyButton->Child("Text1");
        // Makes room for the second line: a first line at y 10 goes up to 34.
        firstLine->SetAnchoredPosition({0, firstLine->anchoredPosition().y + kFirstLineRise});
        firstLine->Get<Text>()->SetText(Words("vipPanel_renew"));
        secondLine->Get<Text>()->SetText(Words("vipPanel_renew_describe"));
    } else if (state == kSubscribed) {
        BuyButton->SetActive(false);
    }
    Notice->SetActive(false);
    // States 1 and 2 get the notice, and once: the flag is set as it is shown, so the next opening
    // skips this block.
    if (state != 0 && !IsVIP199UpdateShowed()) {
        // The notice takes the crown's place, so that it covers none of what the membership gives.
        for (const char* picture : {"Crown", "Rays"}) m_Scaler->Child(picture)->SetActive(false);
        Notice->SetActive(true);
        MyGlidexAdd::FadeFrom(Notice, 0, kNoticeFadeSeconds);
        SetIsVIP199UpdateShowed(true);
    }

    Facade().showAdBanner(false);
    m_kBottomTipObj->SetActive(false);
    delayCall(this, kTipDelaySeconds, [this] {
        m_kBottomTipObj->SetActive(true);
        // With the default curve, OutBack, the tip runs a little past -622 and settles back.
        tween::AnchoredMoveY(m_kBottomTipObj, kTipShownY, kTipSeconds).SetEase(intoCur);
    });
}

// Both buttons meet here, so one test of isEnd covers them. Whatever is not the close button
// counts as buying.
void SpecialOfferManager::OnButtonClick(Ref<Object> tapped) {
    if (isEnd) return;
    PlayClick();
    if (tapped == ButtonClose) return Leave();
    // The panel's template is captured beside the Ref, because OnBought has to open the panel even
    // when the offer is gone.
    Facade().iapBuy(LF_IAP_Products::subscribes_vip499, "MainScene",
                    [offer = Ref<SpecialOfferManager>(this), bonus = popupBonus] { OnBought(offer, bonus); });
    Facade().umengEvent_Count(M_Functions::Event_Count_Click_Buy_vip499);
}

// The store has made the player a VIP; what is left is to show it.
void SpecialOfferManager::OnBought(Ref<SpecialOfferManager> offer, Template popupBonus) {
    const bool onTheMap = Scenes::Current() == Config::Scenes_MapChange;
    if (onTheMap && HeadInMap::Instance) HeadInMap::Instance->checkTime();
    // The panel takes the arrival chain up when it closes, so that the chain goes on once, after it.
    PopupBonus::OpenVipOnly(popupBonus, offer ? std::exchange(offer->closeCallBack, {}) : ArrivalNext());
    if (onTheMap && MapsManager::_inst) MapsManager::_inst->UpdateHeadFrameImage();
    // What stands above is due for the purchase whether or not the offer is still there. The rest
    // only changes the offer's own look and closes it, which one already leaving does not need.
    if (!offer || offer->isEnd) return;
    offer->BuyButton->SetActive(false);
    offer->alreadyVIP->SetActive(true);
    offer->Leave();
}

// Does not test isEnd itself; both callers do so first, which keeps the move out from starting
// twice.
void SpecialOfferManager::Leave() {
    isEnd = true;
    UIMovement::UIMoveOut(m_Scaler, kUpwards, kMoveOutSeconds, object(), curtainObj);
    MoveOut();
}

void SpecialOfferManager::MoveOut() {
    // The tip slides down to -2000 on a tween of its own and is switched off only when it arrives.
    tween::AnchoredMoveY(m_kBottomTipObj, kTipHiddenY, kTipSeconds).OnComplete(this, [this] {
        m_kBottomTipObj->SetActive(false);
    });
}

// However the offer goes, the chain that opened it goes on, but never into the next scene.
void SpecialOfferManager::OnDisable() {
    // Emptied before the call, so a second OnDisable finds nothing to run. After a purchase it is
    // empty already, as the bonus panel has taken it. While a scene unloads it is dropped without
    // being called.
    const ArrivalNext next = std::exchange(closeCallBack, {});
    if (next && !Scenes::IsUnloading()) next({});
}

void SpecialOfferManager::OnClickTermsOfService() {
    Facade().OpenURL(PlatformConfig::instance().termsOfServiceUrl);
}

void SpecialOfferManager::OnClickPrivacyPolicy() {
    Facade().OpenURL(PlatformConfig::instance().privacyPolicyUrl);
}

}  // namespace quintaro
