/*
 * Turns a product id into changes of the save. Two constant tables hold the amounts: DeliverGoods
 * looks in the main one, DeliverUnaskedIosGoods in the one for iOS, and both hand the row to
 * Grant, which adds coins, boosters, lives and the end of adverts, then runs the row's extra
 * function for what the columns cannot express. Deliveries are not remembered here, so a second
 * call for the same product grants again. Santa Claus's award is state shared between calls, and a
 * doubling pack uses it up.
 */
#include "platform/native/store_goods.h"

#include <algorithm>
#include <span>

#include "core/save/game_data.h"
#include "core/skins/skin_config.h"
#include "core/util/wall_clock.h"
#include "engine/base/errors.h"
#include "platform/native/products.h"

namespace quintaro::LF_IAPStore {
namespace {

using namespace LF_IAP_Products;
using namespace M_GameData;

constexpr int kHalfHour = kSecondsPerHour / 2;

void AddBoosters(int hammers, int brooms, int caps, ResourceItemType source) {
    if (hammers > 0) AddTool(M_Tool_Type::Hammer, hammers, source);
    if (brooms > 0) AddTool(M_Tool_Type::FlyBroom, brooms, source);
    if (caps > 0) AddTool(M_Tool_Type::MagicCap, caps, source);
}

void CountSale(std::string_view) {
    SetLilySaleCanBuyCount(LilySaleCanBuyCount() - 1);
}

// The boosters are added here and not through the table's columns, so they carry a source other
// than IAP. With the row's 80 coins, the buyer gets one booster of each kind.
void GrantNovice(std::string_view) {
    AddBoosters(1, 1, 1, ResourceItemType::Unkown);
    SetIsAlreadyBuyNovice(true);
}

void MarkWeekly(std::string_view) {
    SetIsAlreadyBuyWeekly(true);
}

void BreakPiggyBank(std::string_view) {
    // The amount is read from the save at the moment of delivery, which is why the table row lists
    // no coins. It has to be paid before the next line empties the pig.
    AddPlayerGold(GetGoldenPigCoinNum(), ResourceItemType::IAP);
    SetGoldenPigCoinNum(0);
    SetIsDestroyGoldenPigBtn(true);
    SetIsAlreadyBuyGoldenPigWeekly(true);
    SetGoldenPigBuyTimeWeekly(M_Functions::CurrentWeek());
}

void Subscribe(std::string_view) {
    constexpr int kSubscribed = 2;
    constexpr int kFreeGifts = 6;
    SetVIPState(kSubscribed);
    SetIsVIP199UpdateShowed(true);
    // The state above is set at each delivery, the welcome gift only once. From here on a first
    // subscriber gets half an hour of unlimited lives, and 3 free booster starts, say, become 9.
    if (GetIsReceivedVIPRewarding()) return;
    SetUnlimitedLivesTimeStamp(kHalfHour, ResourceItemType::VIP);
    SetIsReceivedVIPRewarding(1);
    SetFreeBoosterStarts(GetFreeBoosterStarts() + kFreeGifts);
}

void GrantSkin(std::string_view product) {
    for (const RoleSkins& role : Skin_Config::Inst().m_RoleSkinsGroup) {
        const auto skin = std::ranges::find(role.skins, product, &RoleSkinInfo::m_IPAProductID);
        if (skin != role.skins.end()) return SetPlayerOwnSkin(skin->m_RoleType, skin->m_SkinName);
    }
}

/// A pack of the coin shop.
constexpr Goods Pack(std::string_view product, int coins, int hammers = 0, int brooms = 0, int caps = 0) {
    // These follow the order of the fields in Goods: the 0 is for unlimited lives, the two trues
    // end the adverts and allow doubling.
    return {product, coins, hammers, brooms, caps, 0, true, true};
}

constexpr Goods Skin(std::string_view product) {
    return {.product = product, .hammers = 1, .brooms = 1, .caps = 1, .extra = GrantSkin};
}

constexpr Goods kGoods[] = {
    {.product = consumes_coin100, .coins = 100, .doubles = true},
    Pack(consumes_coin320, 320),
    Pack(consumes_coin550, 550),
    Pack(consumes_coin1200, 1200),
    Pack(consumes_packbeginners, 100, 4),
    Pack(consumes_packsweet, 200, 2, 2),
    Pack(consumes_packgiant, 290, 4, 2, 2),
    Pack(consumes_package4, 1200, 6, 3, 3),
    Pack(consumes_package5, 4000, 15, 7, 6),
    Pack(consumes_package6, 8800, 30, 20, 15),

    {.product = consumes_coin111, .coins = 111, .extra = CountSale},
    {.product = consumes_coin140, .coins = 140, .extra = CountSale},
    {.product = consumes_coin600, .coins = 600, .extra = CountSale},
    {.product = consumes_coin1000, .coins = 1000, .extra = CountSale},
    {.product = consumes_life3h, .unlimitedLivesSeconds = 3 * kSecondsPerHour, .extra = CountSale},
    {.product = consumes_life12h, .unlimitedLivesSeconds = 12 * kSecondsPerHour, .extra = CountSale},

    {.product = noconsumes_noads, .endsAdverts = true},
    {.product = consumes_hearthalfh, .unlimitedLivesSeconds = kHalfHour},
    {.product = consumes_itempack1, .coins = 100, .hammers = 5},
    {.product = consumes_itempack2, .coins = 100, .brooms = 5},
    {.product = consumes_itempack3, .coins = 400, .caps = 3},
    {.product = consumes_revive1st, .hammers = 1},
    {.product = consumes_novice, .coins = 80, .endsAdverts = true, .extra = GrantNovice},
    {.product = consumes_weekly,
     .coins = 280,
     .hammers = 1,
     .brooms = 1,
     .caps = 1,
     .unlimitedLivesSeconds = 2 * kSecondsPerHour,
     .extra = MarkWeekly},
    {.product = consumes_piggy, .extra = BreakPiggyBank},
    {.product = subscribes_vip499, .endsAdverts = true, .extra = Subscribe},

    Skin(consumes_summerred),
    Skin(consumes_summergreen),
    Skin(consumes_summerblue),
    Skin(consumes_summeryellow),
    Skin(consumes_summerorange),
    Skin(consumes_summerviolet),
};

// The same id can grant other amounts than in the table above: consumes_packsweet gives 150 coins,
// 4 hammers and 2 brooms here, but 200, 2 and 2 there. No row doubles, so the award stays unspent.
constexpr Goods kUnaskedIosGoods[] = {
    {.product = consumes_package1, .coins = 599, .unlimitedLivesSeconds = kSecondsPerHour},
    {.product = consumes_coin1200, .coins = 1200, .endsAdverts = true},
    {.product = consumes_coin550, .coins = 550, .endsAdverts = true},
    {.product = consumes_packsweet, .coins = 150, .hammers = 4, .brooms = 2, .endsAdverts = true},
    {.product = consumes_packgiant, .coins = 400, .hammers = 4, .brooms = 2, .caps = 2, .endsAdverts = true},
    {.product = consumes_coin100, .coins = 100},
    {.product = consumes_packbeginners, .coins = 100, .hammers = 4, .endsAdverts = true},
};

const Goods* Find(std::span<const Goods> table, std::string_view product) {
    const auto found = std::ranges::find(table, product, &Goods::product);
    return found == table.end() ? nullptr : &*found;
}

void Grant(const Goods& goods) {
    // FetchClaus uses the award up, so it is asked only for a row that doubles. With it,
    // consumes_packsweet gives 400 coins, 4 hammers and 4 brooms; the time of unlimited lives is
    // not multiplied.
    const int times = goods.doubles ? FetchClaus() : 1;
    if (goods.coins > 0) AddPlayerGold(goods.coins * times, ResourceItemType::IAP);
    AddBoosters(goods.hammers * times, goods.brooms * times, goods.caps * times, ResourceItemType::IAP);
    if (goods.unlimitedLivesSeconds > 0) SetUnlimitedLivesTimeStamp(goods.unlimitedLivesSeconds, ResourceItemType::IAP);
    if (goods.endsAdverts) SetIsPlayAds(false);
    if (goods.extra) goods.extra(goods.product);
}

}  // namespace

const Goods* FindGoods(std::string_view product) {
    return Find(kGoods, product);
}

// An exception is reported and turned into false, but what Grant had added before it stays.
bool DeliverGoods(std::string_view product) {
    const Goods* goods = FindGoods(product);
    if (!goods) return false;
    try {
        Grant(*goods);
        return true;
    } catch (const std::exception& error) {
        Errors::Report(error);
        return false;
    }
}

void DeliverUnaskedIosGoods(std::string_view product) {
    // An id outside the table is passed over silently, and an exception from Grant goes on to the
    // caller.
    if (const Goods* goods = Find(kUnaskedIosGoods, product)) Grant(*goods);
}

bool IsDoubling() {
    return SantaClausAward() == SantaClausAwardType::ShopPreferences;
}

int FetchClaus() {
    if (!IsDoubling()) return 1;
    SetSantaClausAward(SantaClausAwardType::Empty);
    return 2;
}

}  // namespace quintaro::LF_IAPStore
