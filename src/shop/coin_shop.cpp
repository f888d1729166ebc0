/*
 * Shows the coin shop and plays what follows a purchase: a reward popup, then coins flying into
 * the counter. A request signal connected at start-up opens the screen, whose `Instance` is set in
 * `Awake` and cleared as soon as closing begins. A buy tap goes to the platform store, which
 * answers through `OnBought`; that static method works with or without a live shop. The counter
 * shows the saved balance less `coinsInFlight_`, so what is added to that sum has to be taken off
 * again as the coins land.
 */
#include "shop/coin_shop.h"

#include "core/save/coins.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/sdk_config.h"
#include "platform/native/store_goods.h"
#include "shop/shop_pack.h"
#include "toolkit/coin_flight.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace LF_IAP_Products;
using enum GoldFlyType;
using Rewards = RewardClaimPopup::Rewards;

struct Offer {
    std::string_view product;
    GoldFlyType flight;
    const char* countEvent;
};

// `OnBought` looks a product up here, and one without a row gets no popup, flight or event count.
// Its callback keeps a pointer to the row, which stays valid because the table has static storage.
constexpr Offer kOffers[] = {
    {consumes_coin100, Buy_Gold100, "click:TryBuyCoin100"},
    {consumes_coin320, Buy_Gold320, "click:TryBuyCoin320"},
    {consumes_packsweet, Buy_Pack150, "click:TryBuySweet"},
    {consumes_packgiant, Buy_Pack400, "click:TryBuyGiant"},
    {consumes_package4, Buy_Pack4, "click:TryBuyPack4"},
    {consumes_package5, Buy_Pack5, "click:TryBuyPack5"},
    {consumes_package6, Buy_Pack6, "click:TryBuyPack6"},
    {consumes_packbeginners, Buy_Pack100, "click:TryBuybeginner"},
    {consumes_coin550, Buy_Gold550, "click:TryBuyCoin550"},
    {consumes_coin1200, Buy_Gold1200, "click:TryBuyCoin1200"},
};

constexpr const char* kCloseLock = "lockCloseButton";
constexpr float kLockSeconds = 1;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kRevealGapSeconds = 0.2f;
constexpr float kRevealSeconds = 0.35f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 500;
constexpr float kCounterPunch = 0.25f;
constexpr float kCounterPunchSeconds = 0.2f;

Rewards RewardsOf(std::string_view product, bool isDouble) {
    using enum RewardClaimItemType;
    const LF_IAPStore::Goods& goods = *LF_IAPStore::FindGoods(product);
    const int times = isDouble ? 2 : 1;
    Rewards rewards{{Gold, goods.coins * times},
                    {Lollipop, goods.hammers * times},
                    {Rocket, goods.brooms * times},
                    {FlyingSaucer, goods.caps * times}};
    // An offer of 100 coins and no tools, bought while doubling, ends as the single entry `Gold`
    // 200; the empty kinds would otherwise reach the popup as rewards of 0.
    std::erase_if(rewards, [](const RewardClaimItemData& reward) { return reward.number == 0; });
    return rewards;
}

void ConnectCoinShop() {
    PerRun<ShopRequests>().openCoinShop.Connect(LastingOwner(), ShopManager::Open);
}
REGISTER_STARTUP(ConnectCoinShop);

}  // namespace

REGISTER_COMPONENT(ShopManager);

void ShopManager::Open() {
    if (!Instance) Instantiate(Template("LevelRes/Shop/Shop"));
}

void ShopManager::Bind(Binder& bind) {
    bind.Field("gold", gold);
    bind.Field("goldImgTrans_shop", goldImgTrans_shop);
    bind.Field("top", top);
    bind.Field("snowfield", snowfield);
    bind.Action("close", &ShopManager::ui_btnCancel);
}

void ShopManager::Awake() {
    Instance = this;
    M_Functions::State().isShopOpen = true;
    // Must be filled first, because `RefreshOffers` and `RevealPacks` both walk this list.
    packs_ = object()->GetAllInChildren<ShopPack>();
    RefreshOffers();
    refreshGold();

    tween::FadeGroup(object(), 0, kOpenSeconds).From();
    // The resting place has to be set before the tween, which ends there and starts from
    // `kSlideDistance`.
    top->SetAnchoredPosition({0, -M_Functions::GetSafeAreaHeight()});
    tween::AnchoredMoveY(top, kSlideDistance, kSlideSeconds).From().SetEase(Ease::OutCubic);
    tween::AnchoredMoveY(snowfield, -kSlideDistance, kSlideSeconds).From();
    RevealPacks();
}

void ShopManager::Start() {
    LevelSounds::PlayAudio(M_AudioName::PopShow);
    Facade().umengEvent_Count(M_Functions::Event_Count_OpenShop);
    LF_SDKAgent::Instance().FirebaseEvent(LF_SDKConfig::Event_Screen_Shop);
}

void ShopManager::OnDestroy() {
    // A closing shop has cleared the flag already, and a new shop may have opened and set it again
    // during the fade. So only a shop destroyed without `ui_btnCancel` clears it here.
    if (!isEnd) M_Functions::State().isShopOpen = false;
}

void ShopManager::RevealPacks() {
    for (int i = 0; i < SizeOf(packs_); ++i) {
        // Packs appear roughly in order, but neighbours may swap. Pack 3 with an offset of -0.5
        // has turn 2.5 and waits 0.5 s; the clamp keeps pack 0 from getting a negative delay.
        const float turn = std::max(0.0f, static_cast<float>(i) + Random::Looks().Range(-1.0f, 1.0f));
        const Ref<Object> pack = packs_[i]->object();
        pack->SetScale(0.0f);
        tween::Scale(pack, 1, kRevealSeconds).SetEase(Ease::OutBack).SetDelay(turn * kRevealGapSeconds);
    }
}

void ShopManager::RefreshOffers() {
    for (const Ref<ShopPack> pack : packs_) pack->Refresh();
    snowfield->SetActive(LF_IAPStore::IsDoubling());
}

void ShopManager::refreshGold() {
    // With 600 coins saved and 100 of them still in flight, both the counter and the top bar show
    // 500.
    const int shown = M_GameData::GetPlayerGold() - coinsInFlight_;
    gold->SetNumber(shown);
    PerRun<TopBarRequests>().refreshWithGold(shown);
}

void ShopManager::ui_btnBuy(const std::string& productName) {
    PlayClick();
    if (isEnd || Common_Expand::isTimeLock("btn", kLockSeconds)) return;
    // Doubling is read at the tap and carried along, so the show matches the offer as it stood
    // then, even if doubling ends before the store answers.
    const auto onBought = [productName, isDouble = LF_IAPStore::IsDoubling()] { OnBought(productName, isDouble); };
    Facade().iapBuy(productName, "MainScene", onBought);
}

void ShopManager::OnBought(const std::string& product, bool isDouble) {
    const Offer* offer = std::ranges::find(kOffers, product, &Offer::product);
    if (offer == std::end(kOffers)) return;

    // The shop may close at any moment from here on. The top bar then takes over, where there is one.
    const Ref<ShopManager> shop = Instance;
    const int coins = CoinFlight::Of(offer->flight, isDouble).Total();
    if (shop) {
        shop->coinsInFlight_ += coins;
        shop->RefreshOffers();
    } else {
        PerRun<TopBarRequests>().refreshGold();
    }
    RewardClaimPopup::Create()->Init(RewardsOf(product, isDouble), [=](const Rewards&) {
        if (!shop || shop->isEnd) return PerRun<TopBarRequests>().flyGold(offer->flight, isDouble);
        // `coGiftGoldFly` adds the same total again when `addCoins` is false. Without this step
        // the coins would count twice and the counter would stay short by that amount.
        shop->coinsInFlight_ -= coins;
        shop->coGiftGoldFly(shop->goldImgTrans_shop->position(), offer->flight, isDouble, false);
        Common_Expand::isTimeLock(kCloseLock, kLockSeconds);
    });

    if (product != consumes_coin100) Facade().cancelAdInterHome();
    Facade().umengEvent_Count(offer->countEvent);
}

void ShopManager::coGiftGoldFly(Vec3 startPos, GoldFlyType type, bool isDouble, bool addCoins) {
    const CoinFlight flight = CoinFlight::Of(type, isDouble);
    if (flight.bonusId) Facade().umengBonus_Gold(*flight.bonusId, flight.Total());
    if (!addCoins) coinsInFlight_ += flight.Total();

    // Either branch raises the shown number by `amount`. A landing of 20 turns 600 saved less 100
    // in flight into 600 less 80, or 500 saved into 520 saved; both then show 520.
    StartRoutine(FlyCoins(flight, object(), startPos, goldImgTrans_shop->position(), [this, addCoins](int amount) {
        if (addCoins) {
            M_GameData::AddPlayerGold(amount, ResourceItemType::IAP);
        } else {
            coinsInFlight_ -= amount;
        }
        if (isEnd) return;
        refreshGold();
        // Coins can land faster than a punch lasts. Finishing the old one first brings the icon
        // back to its normal scale, so that punches don't build on each other.
        tween::Kill(goldImgTrans_shop, Finish::Yes);
        tween::PunchScale(goldImgTrans_shop, Vec3(kCounterPunch), kCounterPunchSeconds);
    }));
}

void ShopManager::ui_btnCancel() {
    if (isEnd || Common_Expand::isTimeLock(kCloseLock, kLockSeconds)) return;
    isEnd = true;
    // Cleared before the fade, so that `Open` can create a new shop while this one is still fading
    // out.
    Instance = nullptr;
    M_Functions::State().isShopOpen = false;
    PlayClick();
    tween::FadeGroup(object(), 0, kCloseSeconds);
    DestroyAfter(object(), kCloseSeconds);
    // Landings stop updating the numbers once `isEnd` is set, so the top bar, last told a number
    // without the coins in flight, is asked to refresh itself.
    PerRun<TopBarRequests>().refreshGold();
    PerRun<ShopRequests>().coinShopClosed();
}

}  // namespace quintaro
