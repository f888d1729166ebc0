/*
 * Fills up lives by coins, by video or by a store purchase, and closes itself when the chosen way
 * is done, except after the purchase, when it stays to show the unlimited heart. Start settles the
 * video button first and the lives second, because the layout depends on which buttons are left
 * active. Both ways out, Close and moveOut, go through isEnd, which also silences taps. Video and
 * store callbacks hold a Ref and test it, since the answer may come after the popup has gone.
 * Lives are saved before the claim popup shows them.
 */
#include "shop/lives_offer.h"

#include "core/save/game_data.h"
#include "core/text/language_manager.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "platform/native/facade.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/products.h"
#include "platform/rewarded_video.h"
#include "platform/store_purchase.h"
#include "shop/coin_shop.h"
#include "toolkit/popup_animator.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kCoinsPerLife = 40;
constexpr int kVipPricePercent = 80;
/// The store's half hour is offered with this many lives or fewer.
constexpr int kFewLives = 2;

constexpr float kButtonOffset = 290;
constexpr float kStorePanelDelaySeconds = 0.6f;
constexpr float kStorePanelShownY = 30;
constexpr float kStorePanelHiddenY = -2000;
constexpr float kSlideSeconds = 0.5f;
constexpr float kReadyFadeSeconds = 0.3f;
constexpr float kReadyPunch = 0.12f;
constexpr double kQuickTapSeconds = 0.5;
constexpr int kQuickTapsForTestMode = 5;

// Zero while lives are unlimited, which makes the refill price zero and hides both buttons. The
// lower bound covers a count above the limit. With a limit of 5 and 2 lives left, it gives 3.
int MissingLives() {
    return IsLifeUnlimited() ? 0 : std::max(0, GetHeartUpperLimitCount() - getHeart());
}

int VideoWaitSeconds() {
    return GetRewardAdsCDTime(AdsCDType::Ads_AddHeart);
}

/// A life that came back by itself while the video played may have filled the lives: then nothing is added, nothing
/// is shown as claimed, and the next video is not held back.
void GrantVideoLife() {
    if (!AddHeart()) return;
    resetRewardAdsCDTime(AdsCDType::Ads_AddHeart);
    GetMoreManager::ShowClaimRewardEffect(1);
}

// The connection belongs to the lasting owner and not to a popup, so a request can open the offer
// when none exists yet.
void ConnectLivesOffer() {
    PerRun<ShopRequests>().openLivesOffer.Connect(LastingOwner(), GetMoreManager::Open);
}
REGISTER_STARTUP(ConnectLivesOffer);

}  // namespace

REGISTER_COMPONENT(GetMoreManager);

void GetMoreManager::Open() {
    // A popup that is still moving out counts as closed, so a new one may open over it. Its Awake
    // then takes over Instance.
    if (!Instance || Instance->isEnd) Instantiate(Template("LevelRes/Shop/GetMore"));
}

int GetMoreManager::RefillPrice() {
    // Multiplies before it divides, to keep whole coins: three missing lives cost 3 * 40 * 100 /
    // 100 = 120, or 3 * 40 * 80 / 100 = 96 for a VIP.
    return MissingLives() * kCoinsPerLife * (IsVIPPlayer() ? kVipPricePercent : 100) / 100;
}

// Only shows; the caller has already saved the lives. The top bar refreshes its coins too, because
// a refill has spent some.
void GetMoreManager::ShowClaimRewardEffect(int lives) {
    RewardClaimPopup::Create()->Init({{RewardClaimItemType::Heart, lives}}, [](const RewardClaimPopup::Rewards&) {
        PerRun<TopBarRequests>().checkTime();
        PerRun<TopBarRequests>().refreshGold();
    });
}

void GetMoreManager::Bind(Binder& bind) {
    bind.Field("panel", m_transform);
    bind.Field("Button_RefillLives", Button_RefillLives);
    bind.Field("Button_Ads", Button_Ads);
    bind.Field("heart", heart_);
    bind.Field("lives", lives_);
    bind.Field("MSG", MSG);
    bind.Field("Text_Golds", Text_Golds);
    bind.Field("GoldImg_VIP", GoldImg_VIP);
    bind.Field("Ads_Img", Ads_Img);
    bind.Field("CD_Ads", CD_Ads);
    bind.Field("CD_Mask", CD_Mask);
    bind.Field("CDTimer", CDTimer);
    bind.Field("m_IPAObj", m_IPAObj);
    bind.Field("priceText", priceText);
    bind.Field("intoCur", intoCur);
    bind.Action("close", &GetMoreManager::OnClose);
    bind.Action("refill", &GetMoreManager::OnRefill);
    bind.Action("video", &GetMoreManager::OnVideo);
    bind.Action("buyHalfHour", &GetMoreManager::OnHeartIPABuy);
    bind.Action("tapHeart", &GetMoreManager::VerifyTamsiTest);
}

void GetMoreManager::Awake() {
    Instance = this;
    m_transform->parent()->SetActive(false);  // until it has been filled in
    const auto bottomOf = [](Ref<Object> part) { return part->anchoredPosition().y + part->rect().min.y; };
    // Both heights are taken here, before FitPaper first resizes the paper in Start. Measured
    // later, a shortened paper would pass for the full one.
    paperHeight_ = m_transform->size().y;
    buttonRowHeight_ = bottomOf(MSG->object()) - bottomOf(Button_RefillLives);
}

void GetMoreManager::Start() {
    // Has to come before ShowLives, whose PlaceButtons and FitPaper read whether the video button
    // is active.
    ShowVideoButton();
    ShowLives();
    UIMovement::UI_MoveIn(m_transform);
    if (getHeart() <= kFewLives) StartRoutine(ShowStorePanel());
}

void GetMoreManager::OnDestroy() {
    // Tells listeners that the offer has closed, but not when it goes down together with its whole
    // scene.
    if (!Scenes::IsUnloading()) PerRun<ShopRequests>().livesOfferClosed();
}

// Runs again after the half hour is bought: the price is then zero, both buttons go and the paper
// shortens.
void GetMoreManager::ShowLives() {
    const bool unlimited = IsLifeUnlimited();
    heart_->picture = Picture(unlimited ? "shop/decor/heart_endless" : "shop/decor/heart");
    lives_->SetText(unlimited ? "" : std::to_string(std::max(0, getHeart())));

    // Kept as the price that the player has seen; OnRefill charges no more than this.
    GoldNeeds = RefillPrice();
    Text_Golds->SetNumber(GoldNeeds);
    GoldImg_VIP->SetActive(IsVIPPlayer());
    Button_RefillLives->SetActive(GoldNeeds > 0);
    // A life for a video is offered only where there is room for it.
    if (MissingLives() == 0) Button_Ads->SetActive(false);
    MSG->SetText(LanguageManager::GetGameText(GoldNeeds > 0 ? LanguageText::RefillLives : LanguageText::LifeFull));
    PlaceButtons();
    FitPaper();
}

// The button goes if no life is missing or no video is loaded. During the wait it stays and shows
// the clock, whether or not a video is loaded; OnVideo checks that at the tap.
void GetMoreManager::ShowVideoButton() {
    if (MissingLives() == 0) {
        Button_Ads->SetActive(false);
    } else if (VideoWaitSeconds() > 0) {
        StartRoutine(CountDown());
    } else if (Facade().hasAdVideo()) {
        Facade().umengEvent_Count(M_Functions::Event_Count_AdsAppear_Video_AddHeart);
        LF_NimboSDK::evt_showRewardVideoButton(M_Functions::Event_Count_AdsShow_Video_AddHeart);
    } else {
        Button_Ads->SetActive(false);
    }
}

void GetMoreManager::PlaceButtons() {
    // Two buttons stand at -290 and +290; one alone stands in the middle.
    const float offset = Button_RefillLives->activeSelf() && Button_Ads->activeSelf() ? kButtonOffset : 0;
    Button_RefillLives->SetAnchoredPosition({-offset, Button_RefillLives->anchoredPosition().y});
    Button_Ads->SetAnchoredPosition({offset, Button_Ads->anchoredPosition().y});
}

void GetMoreManager::FitPaper() {
    const bool buttons = Button_RefillLives->activeSelf() || Button_Ads->activeSelf();
    // For a paper of 800 and a button row of 160, the paper becomes 640. Its top edge sinks by 80,
    // and the contents are moved down by the same 80.
    const float cut = buttons ? 0 : buttonRowHeight_;
    m_transform->SetSize({m_transform->size().x, paperHeight_ - cut});
    // The paper shrinks about its middle; what it holds keeps its place under the title.
    Button_RefillLives->parent()->SetAnchoredPosition({0, -cut / 2});
}

Routine GetMoreManager::ShowStorePanel() {
    Facade().showAdBanner(false);  // the panel takes its place
    co_await Seconds(kStorePanelDelaySeconds);
    // The offer may have been closed during the delay. Close has then already sent the panel down,
    // and it must not slide up again.
    if (isEnd) co_return;
    priceText->SetText(GetConsumePriceByID(LF_IAP_Products::consumes_hearthalfh));
    m_IPAObj->SetActive(true);
    tween::AnchoredMoveY(m_IPAObj, kStorePanelShownY, kSlideSeconds).SetEase(intoCur);
}

Routine GetMoreManager::CountDown() {
    // Makes OnVideo refuse taps until the loop below has ended.
    isAdsCDing = true;
    Ads_Img->SetActive(false);
    CD_Ads->SetActive(true);
    // The wait is read anew on each turn and not counted down here, so late wake-ups add no drift.
    for (int left = VideoWaitSeconds(); left > 0; left = VideoWaitSeconds()) {
        CD_Mask->fillAmount = static_cast<float>(left) / M_Functions::AdsCDTimeInSeconds;
        CDTimer->SetText(M_Functions::IntToTimeType_Minute(left));
        co_await Seconds(1);
    }

    isAdsCDing = false;
    Ads_Img->SetActive(true);
    tween::FadeGroup(Ads_Img, 0, kReadyFadeSeconds).From();
    // Switched off only after the fade, so that the clock and the ready picture cross over.
    tween::FadeGroup(CD_Ads, 0, kReadyFadeSeconds).OnComplete(this, [this] { CD_Ads->SetActive(false); });
    tween::PunchScale(Button_Ads, Vec3(kReadyPunch), kSlideSeconds);
}

// Clicks and lets the tap through only while the offer is open. Handlers have to stop when it
// returns false.
bool GetMoreManager::TakeTap() const {
    if (!isEnd) PlayClick();
    return !isEnd;
}

void GetMoreManager::OnClose() {
    if (TakeTap()) Close();
}

void GetMoreManager::OnRefill() {
    if (!TakeTap()) return;
    Close();
    // A life may have come back by itself since the price was shown.
    const int price = std::min(GoldNeeds, RefillPrice());
    // If 120 was shown for three lives and one has come back since, the charge is 80. If all are
    // back, nothing is charged.
    if (price == 0) return;
    // Nothing has been charged at this point; the coin shop takes the place of the closed offer.
    if (GetPlayerGold() < price) return ShopManager::Open();

    // Charged and granted in one frame, so that no quit can come between the two.
    const int lives = MissingLives();
    AddPlayerGold(-price, UseResourceType::BuyHeart);
    // The missing lives are counted before this line, because afterwards MissingLives gives 0 and
    // the claim would show none.
    setHeart(GetHeartUpperLimitCount());
    Facade().umengGoldCost("BuyHeart", 1, price);
    ShowClaimRewardEffect(lives);
}

void GetMoreManager::OnVideo() {
    constexpr const char* kEventPoint = M_Functions::Event_Count_AdsShow_Video_AddHeart;
    if (!TakeTap()) return;
    ReportVideoButtonClick(kEventPoint);
    if (isAdsCDing || Facade().ShowNoAdsTip()) return;
    // The button can be up without a video, for one after a countdown, so the player gets a
    // message here.
    if (!Facade().hasAdVideo()) {
        Instantiate(Template("LevelRes/Platform/VideoNotReady"));
        return;
    }
    if (Common_Expand::isTimeLock("ads", Vals::Inst()._adsVideoAwardDelay)) return;

    Facade().umengEvent_Count(M_Functions::Event_Count_AdsShow_Video_AddHeart_Click);
    // The life is granted even if the offer has gone; only the closing needs it. A granted life
    // restarts the wait, which is how a repeated report is recognised.
    Facade().showAdVideo(kEventPoint, {}, [offer = Ref<GetMoreManager>(this)] {
        if (VideoWaitSeconds() > 0) return;  // the same video, reported again
        GrantVideoLife();
        if (offer) offer->Close();
    });
}

void GetMoreManager::OnHeartIPABuy() {
    // isIAPEnd is tested first, so a tap on the panel as it slides away after a purchase makes no
    // click.
    if (isIAPEnd || !TakeTap()) return;

    // Grants no lives itself: it counts the sale and refreshes what is on show.
    const auto onBought = [offer = Ref<GetMoreManager>(this)] {
        Facade().umengEvent_Count(M_Functions::IAP_HeartHalfHour);
        Facade().showAdBanner(false);
        PerRun<TopBarRequests>().checkTime();
        if (offer) offer->OnHalfHourBought();
    };
    BuyInStore(LastingOwner(), LF_IAP_Products::consumes_hearthalfh, fmt::format("leftheart_{}", getHeart()), onBought);
    Facade().umengEvent_Count(M_Functions::Event_Count_Click_Buy_HeartHalfh);
}

void GetMoreManager::OnHalfHourBought() {
    isIAPEnd = true;
    ShowLives();
    tween::AnchoredMoveY(m_IPAObj, kStorePanelHiddenY, kSlideSeconds).SetEase(Ease::InQuad);
}

void GetMoreManager::VerifyTamsiTest() {
    if (!Vals::Inst()._testForTamsi) return;
    // Reads the previous tap before the next line overwrites it. The first tap has none and counts
    // as slow.
    const bool quick = lastHeartTap_ && Time::Real() - *lastHeartTap_ < kQuickTapSeconds;
    lastHeartTap_ = Time::Real();
    quickHeartTaps_ = quick ? quickHeartTaps_ + 1 : 0;
    // The first tap sets the count to 0 and each quick one adds 1, so the sixth tap in a row
    // switches the mode. A slow tap starts again from 0.
    if (quickHeartTaps_ < kQuickTapsForTestMode) return;
    quickHeartTaps_ = 0;
    M_Functions::SwitchTestMod();
}

void GetMoreManager::Close() {
    if (std::exchange(isEnd, true)) return;
    tween::AnchoredMoveY(m_IPAObj, kStorePanelHiddenY, kSlideSeconds).SetEase(Ease::InQuad);
    UIMovement::UI_MoveOut(m_transform, true, UIMovement::kPopupCloseSeconds);
}

void GetMoreManager::moveOut(std::optional<Vec3> heartPosition) {
    // Whichever of Close and moveOut comes first wins; the other does nothing.
    if (std::exchange(isEnd, true)) return;
    m_IPAObj->SetActive(false);
    tween::FadeGroup(m_transform->Child("../Curtain"), 0, kSlideSeconds);
    if (heartPosition) tween::Move(m_transform, *heartPosition, kSlideSeconds);
    tween::Scale(m_transform, 0, kSlideSeconds);
    Facade().showAdBanner(false);
    // Waits exactly as long as the tweens above, so the popup has shrunk away when it is
    // destroyed.
    DestroyAfter(object(), kSlideSeconds);
}

}  // namespace quintaro
