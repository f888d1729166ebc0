/*
 * Sells boosters for coins and, to a player who cannot afford them, shows a store pack as well.
 * Open hands over the kind and the button before InitItemPark fills the panel, since everything
 * shown depends on the kind. Two flags guard the sales: isEnd closes the whole panel, while
 * isIAPEnd closes only the pack. Stock and coins are settled before the claim popup appears, so
 * that popup only shows what was bought.
 */
#include "level/boosters/purchase_panel.h"

#include "core/save/game_data.h"
#include "core/text/language_manager.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/booster_button.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/till.h"
#include "platform/native/facade.h"
#include "platform/store_purchase.h"
#include "platform/while_alive.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

// The price in the booster table is for this many, so the two must change together.
constexpr int kBoostersSold = 3;
constexpr float kPackSeconds = 0.5f;
constexpr float kPackAwayY = -2200;
/// How far the panel moves up to make room for the pack.
constexpr float kRoomForPack = 230;

}  // namespace

REGISTER_COMPONENT(GetMoreTool);

Ref<GetMoreTool> GetMoreTool::Open(M_Tool_Type kind, Ref<ToolManager> button) {
    const auto panel = Instantiate(Template("LevelRes/Boosters/ItemPark"))->Get<GetMoreTool>();
    panel->m_toolType = kind;
    panel->m_toolManager = button;
    panel->InitItemPark();
    return panel;
}

void GetMoreTool::Bind(Binder& bind) {
    bind.Field("m_transform", m_transform);
    bind.Field("itemImage", itemImage_);
    bind.Field("Text_Item", Text_Item);
    bind.Field("m_Text_Discribe", m_Text_Discribe);
    bind.Field("priceText", priceText_);
    bind.Field("GoldImg_VIP", GoldImg_VIP);
    bind.Field("m_IAPObj", m_IAPObj);
    bind.Field("m_IAPImage", m_IAPImage);
    bind.Field("m_IAPToolCount", m_IAPToolCount);
    bind.Field("m_IAPGoldlCount", m_IAPGoldlCount);
    bind.Field("m_PriceCount", m_PriceCount);
    bind.Field("coinBar", coinBar_);
    bind.Action("buy", &GetMoreTool::OnBuyClick);
    bind.Action("close", &GetMoreTool::OnCloseClick);
    bind.Action("OnItemPackIPABuy", &GetMoreTool::OnItemPackIPABuy);
}

void GetMoreTool::InitItemPark() {
    const BoosterKind& booster = BoosterKindOf(m_toolType);
    // Kept for the purchase, so that the charge equals the price shown.
    m_GoldNeed = PriceForPlayer(booster.price);
    itemImage_->picture = Picture(booster.icon);
    Text_Item->SetText(LanguageManager::GetGameText(booster.name));
    m_Text_Discribe->SetText(LanguageManager::GetGameText(booster.description));
    priceText_->SetNumber(m_GoldNeed);
    GoldImg_VIP->SetActive(M_GameData::IsVIPPlayer());
    // With a price of 190, a player with 189 coins sees the pack and one with 190 does not.
    // OfferPack relies on this check, for it uses the product without testing it.
    if (booster.pack.product && M_GameData::GetPlayerGold() < m_GoldNeed) OfferPack();
    UIMovement::UI_MoveIn(m_transform);
}

void GetMoreTool::OfferPack() {
    const BoosterKind& booster = BoosterKindOf(m_toolType);
    m_IAPImage->picture = Picture(booster.icon);
    m_IAPToolCount->SetNumber(booster.pack.boosters);
    m_IAPGoldlCount->SetNumber(booster.pack.coins);
    // Until the store has told its prices, the price is itself the word for buying.
    const std::string price = M_GameData::GetConsumePriceByID(booster.pack.product);
    // Without this test the button would say the word for buying twice.
    const bool isKnown = price != Words(LanguageText::DynamicPrice_offline);
    m_PriceCount->SetText(isKnown ? fmt::format("{} {}", Words(LanguageText::Buy), price) : price);

    // The parent is moved, which leaves m_transform itself to the entrance animation.
    m_transform->parent()->SetAnchoredPosition({0, kRoomForPack});
    m_IAPObj->SetActive(true);
    // The pack waits half a second and then slides for another half, so it is in place after one
    // second.
    tween::AnchoredMoveY(m_IAPObj, kPackAwayY, kPackSeconds).From().SetDelay(kPackSeconds).SetEase(Ease::OutBack);
}

void GetMoreTool::OnCloseClick() {
    // A second tap finds the flag set and does nothing; the flag also bars both purchases while
    // the panel leaves.
    if (std::exchange(isEnd, true)) return;
    PlayClick();
    Leave();
}

void GetMoreTool::OnBuyClick() {
    if (isEnd) return;
    PlayClick();
    // isEnd is still false here, so the player can come back from the shop and buy.
    if (M_GameData::GetPlayerGold() < m_GoldNeed) return coinBar_->OpenShop();

    const BoosterKind& booster = BoosterKindOf(m_toolType);
    // Set before anything is paid, so that a second tap cannot charge again while the claim popup
    // is open.
    isEnd = true;
    M_GameData::AddPlayerGold(-m_GoldNeed, booster.spentOn);
    M_GameData::AddTool(m_toolType, kBoostersSold, ResourceItemType::BuyTool);
    Facade().umengGoldCost("BuyTool", kBoostersSold, m_GoldNeed, EnumName(m_toolType));
    coinBar_->RefreshGold();

    RewardClaimPopup::Create()->Init({{.type = booster.reward, .number = kBoostersSold}},
                                     WhileAlive(this, [this](const RewardClaimPopup::Rewards&) {
                                         // The button is refilled once the claim popup reports
                                         // back, and it may be gone by then.
                                         if (m_toolManager) m_toolManager->ReFillTool();
                                         PerRun<TopBarRequests>().checkTime();
                                         Leave();
                                     }));
}

// The pack can be bought once, and not after the panel has been closed or has sold for coins. The
// product is set whenever the pack is on show.
void GetMoreTool::OnItemPackIPABuy() {
    if (isEnd || isIAPEnd) return;
    PlayClick();
    const std::string name(EnumName(m_toolType));
    BuyInStore(this, BoosterKindOf(m_toolType).pack.product, "Tool_" + name, [this] { OnPackBought(); });
    Facade().umengEvent_Count(M_Functions::Event_Count_Click_Buy_ItemPack + name);
}

// Nothing is added to the save here; this shows and reports what was bought. isEnd stays false, so
// the panel remains open and the boosters can still be bought for coins.
void GetMoreTool::OnPackBought() {
    isIAPEnd = true;
    const BoosterKind& booster = BoosterKindOf(m_toolType);
    RewardClaimPopup::Create()->Init({{.type = RewardClaimItemType::Gold, .number = booster.pack.coins},
                                      {.type = booster.reward, .number = booster.pack.boosters}});
    coinBar_->RefreshGold();
    tween::AnchoredMoveY(m_IAPObj, kPackAwayY, kPackSeconds);
    Facade().GAEvent(fmt::format("{}{}", M_Functions::IAP_ItemPack, EnumName(m_toolType)));
    Facade().showAdBanner(false, true);
}

void GetMoreTool::Leave() {
    // If the panel closes within its first second, the pack's delayed entrance may still be
    // pending and would pull it back into view.
    tween::Kill(m_IAPObj);
    tween::AnchoredMoveY(m_IAPObj, kPackAwayY, kPackSeconds);
    coinBar_->GoldMoveOut();
    UIMovement::UI_MoveOut(m_transform, true, UIMovement::kPopupCloseSeconds);
}

}  // namespace quintaro
