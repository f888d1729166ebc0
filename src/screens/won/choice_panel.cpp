/*
 * Deals the sale cards after a win and carries out what the player picks. InitChoiceItemNew draws
 * the goods, sets up the cards and plays the entry; a press then goes through OnButtonClickNew to
 * the method for its kind of goods. Coin trades pay first, then grant, use up a sale chance and
 * claim the card, while store trades claim from the purchase's callback. _claimStates holds one
 * flag for each dealt card and names the idle clip of the panel, so it must change together with
 * UpdateClaimState.
 */
#include "screens/won/choice_panel.h"

#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tasks/task_keys.h"
#include "core/tasks/task_manager.h"
#include "core/text/language_util.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "platform/rewarded_video.h"
#include "platform/store_purchase.h"
#include "platform/while_alive.h"
#include "screens/screen_parts.h"
#include "screens/won/choice_card.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

/// Of one, two and three cards.
constexpr std::array ShowBtnWeightList{60, 30, 10};
// The row is the number of cards less one. Shorter rows leave their last places null, so only the
// first places, as many as there are cards, may be read.
constexpr std::array<std::array<const char*, 3>, 3> kBones{{
    {"bai_pian2"},
    {"bai_pian", "bai_pian3"},
    {"bai_pian", "bai_pian2", "bai_pian3"},
}};
constexpr std::array kEntryClips{"RC_1", "RC_1_1", "RC_1_1_1"};

/// Makes a collection of this win worth twice as much: in the totals, in its flight on the map and in the pig.
void CountAgain(AddFlyProcessData flight, bool isInGoldPig) {
    LF_TaskManager& tasks = LF_TaskManager::GetInstance();
    // Kept apart because _addCount may be doubled below, while the pig must get only one more
    // share.
    const int count = flight._addCount;
    // A collection that adds up is handed in a second time: 10 more for a count of 10, with a
    // flight of 10. Otherwise the count stands for the whole value, so 10 is replaced by 20 in the
    // totals and in the flight. The flight is a copy, so the panel's own record keeps its count.
    if (flight._isAdd) {
        tasks.AddDataForce(flight._type, count);
    } else {
        flight._addCount *= 2;
        task_keys::AllTime[flight._type].Set(flight._addCount);
        task_keys::Today[flight._type].Set(flight._addCount);
    }
    tasks.addAddFlyProcessCount(flight);
    if (flight._type != LF_TaskDataType::CollectStar || !isInGoldPig) return;

    const Vals& vals = Vals::Inst();
    // For 3 stars at 2 coins each this is 6 coins, and the next line stops the pig at its full
    // amount.
    const int coins = count * vals.coinNumPerStar;
    M_GameData::SetGoldenPigCoinNum(std::min(M_GameData::GetGoldenPigCoinNum() + coins, vals.goldenPigTotalAmount));
    tasks.addAddFlyProcessCount({flight._type, coins, 0, LF_FlyItemType::GoldPig, true});
}

void UseSaleChance() {
    LevelEvents().saleUsed();
}

}  // namespace

// Empty when no event answers; the callers here count that as 0 chances.
std::optional<int> ChoicePanel::SaleChancesLeft() {
    std::optional<int> chances;
    LevelEvents().saleChances(chances);
    return chances;
}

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
    // With nothing to sell the panel stays as it is and reports at once, so that a caller waiting
    // for `dealt` can go on.
    if (goods.empty()) return dealt();
    isInGoldPig_ = win.isInGoldPig;
    // Picked once for the panel, so that what the Double card shows is also what ChoiceDoubleClick
    // doubles.
    _curCollectData = Common_Expand::randGet(win._douleCollectDatas);
    // The weights make one card the likeliest and three the rarest, but never more than there are
    // goods: a draw of three with two goods deals two. After the shuffle the first ones are taken.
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
    RefreshSaleChances();
    // The idle clip may start only when the entry has ended, since both play on the same skeleton.
    _choiceBgAni->Play(kEntryClips[count - 1])->onComplete.Connect(this, [this, dealt](const TrackEntry&) {
        UpdateClaimState();
        dealt();
    });
    LevelSounds::PlayAudio(M_AudioName::VictoryCardShow);
}

void ChoicePanel::OnButtonClickNew(int card) {
    // Holds for every kind of card, store goods included. The cards stay in view when the chances
    // run out, but pressing them does nothing.
    if (SaleChancesLeft().value_or(0) <= 0) return;
    PlayClick();
    switch (_victory_ChoiceItems[card]->goods().kind) {
        case VictoryChoiceItemType::Double: return ChoiceDoubleClick(card);
        case VictoryChoiceItemType::GoldBuy: return ChoiceSpecialGold(card);
        case VictoryChoiceItemType::MoneyBuy: return ChoiceSpecialBuy(card);
    }
}

// A price equal to the gold held is accepted. When the gold falls short, nothing is taken and the
// coin shop opens; the card stays unclaimed, so the player has to press it again afterwards.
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
    CountAgain(_curCollectData.flight, isInGoldPig_);
    // Must come before Claim, which writes the remaining chances on the panel.
    UseSaleChance();
    Claim(card);
}

void ChoicePanel::ChoiceSpecialGold(int card) {
    if (!TryPay(card)) return;
    const ChoiceGoods& goods = _victory_ChoiceItems[card]->goods();
    // Among coin goods, having no tool means lives, which are added one by one.
    if (goods.tool == M_Tool_Type::None) {
        for (int life = 0; life < goods.amount; ++life) M_GameData::AddHeart();
    } else {
        M_GameData::AddTool(goods.tool, goods.amount, ResourceItemType::Unkown);
    }
    Facade().GAEvent(M_Functions::Event_Victory_Use_Gold_Click);
    UseSaleChance();
    Claim(card);
}

// The store grants the goods, and with them uses up the purchase.
void ChoicePanel::ChoiceSpecialBuy(int card) {
    const std::string scene = fmt::format("Level_{}", M_GameData::getMapLevel());
    // The card is claimed in the callback and not on the press, so it keeps its buy button until
    // the purchase reports back.
    BuyInStore(this, _victory_ChoiceItems[card]->goods().product, scene, [this, card] {
        Facade().GAEvent(M_Functions::Event_Victory_Buy_Complete);
        Claim(card);
    });
    Facade().GAEvent(M_Functions::Event_Victory_Buy_Click);
}

void ChoicePanel::ChoiceFreeClick() {
    ReportVideoButtonClick(M_Functions::Event_Count_AdsShow_Video_VictoryBuy);
    // The reward waits for the video's callback, and WhileAlive drops that callback if the panel
    // has gone by then.
    Facade().showAdVideo(M_Functions::Event_Count_AdsShow_Video_VictoryBuy, {},
                         WhileAlive(this, [this] { GrantFreeReward(); }));
    --Vals::Inst()._playTimes;
}

void ChoicePanel::GrantFreeReward() {
    if (_isFreeRewardGold) {
        M_GameData::AddPlayerGold(_freeRewardCount, ResourceItemType::Free);
    } else {
        M_GameData::AddHeart();
    }
    // The free reward also uses up the first open place: with the first of three claimed, the
    // second is marked. Only the panel's clip changes, as the card's own Claim is not called. When
    // all are claimed the reward has still been given.
    const int unclaimed = IndexOf(_claimStates, false);
    if (unclaimed < 0) return;
    _claimStates[unclaimed] = true;
    UpdateClaimState();
}

void ChoicePanel::Claim(int card) {
    _victory_ChoiceItems[card]->Claim();
    _claimStates[card] = true;
    UpdateClaimState();
    RefreshSaleChances();
}

void ChoicePanel::UpdateClaimState() const {
    // Builds the name card by card, 0 for claimed and 1 for open: with the first of two claimed it
    // is XH_0_1. The skeleton needs a clip for each such combination.
    std::string clip = "XH";
    for (const bool claimed : _claimStates) clip += claimed ? "_0" : "_1";
    _choiceBgAni->Play(clip, true, 1);
}

void ChoicePanel::RefreshSaleChances() const {
    std::string words;
    // The event supplies the key of the text, and the number of chances left replaces its "count"
    // parameter.
    LevelEvents().saleChancesWords(words);
    canBuyText->SetText(
        LanguageUtil::ReplaceParam(Words(words), "count", std::to_string(SaleChancesLeft().value_or(0))));
}

REGISTER_COMPONENT(ChoicePanel);

}  // namespace quintaro
