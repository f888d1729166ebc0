#include "screens/won/choice_panel.h"

#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "platform/while_alive.h"
#include "screens/screen_parts.h"
#include "screens/won/choice_card.h"
#include "toolkit/game_toast.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

/// Of one, two and three cards.
constexpr std::array ShowBtnWeightList{60, 30, 10};
constexpr std::array<std::array<const char*, 3>, 3> kBones{{
    {"bai_pian2"},
    {"bai_pian", "bai_pian3"},
    {"bai_pian", "bai_pian2", "bai_pian3"},
}};
constexpr std::array kEntryClips{"RC_1", "RC_1_1", "RC_1_1_1"};
constexpr float kPurchasingToastSeconds = 30;

void UseSaleChance() {
    M_GameData::SetLilySaleCanBuyCount(M_GameData::LilySaleCanBuyCount() - 1);
}

}  // namespace

void ChoicePanel::Bind(Binder& bind) {
    bind.Field("_choiceBgAni", _choiceBgAni);
    bind.Field("_victory_ChoiceItems", _victory_ChoiceItems);
    bind.Field("canBuyText", canBuyText);
    bind.Field("_isFreeRewardGold", _isFreeRewardGold);
    bind.Field("_freeRewardCount", _freeRewardCount);
    bind.Action("free", &ChoicePanel::ChoiceFreeClick);
}

void ChoicePanel::InitChoiceItemNew(const WinRecord& win, Callback dealt) {
    std::vector<GoodsType> goods = GoodsOnOffer(win.stars, !win._douleCollectDatas.empty());
    if (goods.empty()) return dealt();
    _curCollectData = Common_Expand::randGet(win._douleCollectDatas);
    const int count = std::min(M_Functions::GetIndexByWeight(ShowBtnWeightList) + 1, SizeOf(goods));
    Random::Rules().Shuffle(goods);

    object()->SetActive(true);
    _claimStates.assign(count, false);
    for (int i = 0; i < count; ++i) {
        Victory_ChoiceItem& card = *_victory_ChoiceItems[i];
        card.InitData(GoodsOf(goods[i]), win.stars, kBones[count - 1][i]);
        if (goods[i] == GoodsType::Double)
            card.ShowCollection(_curCollectData._iconSpr, _curCollectData.flight._addCount);
        card.buyButton().onClick.Connect(this, [this, i] { OnButtonClickNew(i); });
    }
    RefreshLilySaleCanCount();
    _choiceBgAni->Play(kEntryClips[count - 1])->onComplete.Connect(this, [this, dealt](const TrackEntry&) {
        UpdateClaimState();
        dealt();
    });
    LevelSounds::PlayAudio(M_AudioName::VictoryCardShow);
}

void ChoicePanel::OnButtonClickNew(int card) {
    if (M_GameData::LilySaleCanBuyCount() <= 0) return;
    PlayClick();
    switch (_victory_ChoiceItems[card]->goods().kind) {
        case VictoryChoiceItemType::Double: return ChoiceDoubleClick(card);
        case VictoryChoiceItemType::GoldBuy: return ChoiceSpecialGold(card);
        case VictoryChoiceItemType::MoneyBuy: return ChoiceSpecialBuy(card);
    }
}

bool ChoicePanel::TryPay(int card) const {
    const int price = _victory_ChoiceItems[card]->goods().price;
    if (M_GameData::GetPlayerGold() < price) {
        OpenCoinShop();
        return false;
    }
    M_GameData::AddPlayerGold(-price, UseResourceType::Unknow);
    return true;
}

void ChoicePanel::ChoiceDoubleClick(int card) {
    if (!TryPay(card)) return;
    const AddFlyProcessData& again = _curCollectData.flight;
    LF_TaskManager::GetInstance().addAddFlyProcessCount(again);
    LF_TaskManager::GetInstance().AddDataForce(again._type, again._addCount);
    UseSaleChance();
    Claim(card);
}

void ChoicePanel::ChoiceSpecialGold(int card) {
    if (!TryPay(card)) return;
    const ChoiceGoods& goods = _victory_ChoiceItems[card]->goods();
    if (goods.tool == M_Tool_Type::None) {
        for (int life = 0; life < goods.amount; ++life) M_GameData::AddHeart();
    } else {
        M_GameData::AddTool(goods.tool, goods.amount, ResourceItemType::Unkown);
    }
    Aux_CorvaneAndroid::Instance().GAEvent(M_Functions::Event_Victory_Use_Gold_Click);
    UseSaleChance();
    Claim(card);
}

// The store grants the goods, and with them uses up the purchase.
void ChoicePanel::ChoiceSpecialBuy(int card) {
    Aux_CorvaneAndroid& facade = Aux_CorvaneAndroid::Instance();
    const Ref<GameToast> toast = facade.Is4Ios ? GameToast::Create() : nullptr;
    if (toast) toast->SetText("Purchasing", kPurchasingToastSeconds, true);
    const auto removeToast = [toast] {
        if (toast) toast->ui_destroy();
    };
    const auto bought = [this, card, removeToast] {
        Aux_CorvaneAndroid::Instance().GAEvent(M_Functions::Event_Victory_Buy_Complete);
        removeToast();
        Claim(card);
    };
    facade.iapBuy(_victory_ChoiceItems[card]->goods().product, "Level_" + std::to_string(M_GameData::getMapLevel()),
                  WhileAlive(this, bought), removeToast);
    facade.GAEvent(M_Functions::Event_Victory_Buy_Click);
}

void ChoicePanel::ChoiceFreeClick() {
    ReportVideoClick(M_Functions::Event_Count_AdsShow_Video_VictoryBuy);
    Aux_CorvaneAndroid::Instance().showAdVideo(M_Functions::Event_Count_AdsShow_Video_VictoryBuy, {},
                                               WhileAlive(this, [this] { GrantFreeReward(); }));
    --Vals::Inst()._playTimes;
}

void ChoicePanel::GrantFreeReward() {
    if (_isFreeRewardGold) {
        M_GameData::AddPlayerGold(_freeRewardCount, ResourceItemType::Free);
    } else {
        M_GameData::AddHeart();
    }
    const int unclaimed = IndexOf(_claimStates, false);
    if (unclaimed < 0) return;
    _claimStates[unclaimed] = true;
    UpdateClaimState();
}

void ChoicePanel::Claim(int card) {
    _victory_ChoiceItems[card]->Claim();
    _claimStates[card] = true;
    UpdateClaimState();
    RefreshLilySaleCanCount();
}

void ChoicePanel::UpdateClaimState() const {
    std::string clip = "XH";
    for (const bool claimed : _claimStates) clip += claimed ? "_0" : "_1";
    _choiceBgAni->Play(clip, true, 1);
}

void ChoicePanel::RefreshLilySaleCanCount() const {
    canBuyText->SetText(std::to_string(M_GameData::LilySaleCanBuyCount()) + "/3 Chance");
}

REGISTER_COMPONENT(ChoicePanel);

}  // namespace quintaro
