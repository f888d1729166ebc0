/*
 * Holds the table of everything the sale can sell and picks from it by stars, unlocked boosters
 * and lives. GoodsOnOffer returns only types, as candidates; the panel shuffles them, deals a few
 * and looks up each with GoodsOf.
 */
#include "screens/won/choice_goods.h"

#include <algorithm>

#include "core/save/boosters.h"
#include "core/save/lives.h"
#include "platform/native/products.h"

namespace quintaro {
namespace {

using enum GoodsType;
using enum M_Tool_Type;
using namespace LF_IAP_Products;

constexpr auto kCoins = VictoryChoiceItemType::GoldBuy;
constexpr auto kStore = VictoryChoiceItemType::MoneyBuy;
constexpr int kMostLivesForOffer = 4;

// Prices of kCoins and Double rows are coins, those of kStore rows cents, so 99 for Gold111 is
// under a dollar. Double has no icon or amount, as both come from the win.
constexpr ChoiceGoods kGoods[] = {
    {Lollipop1, kCoins, "ui/boosters/hammer", 1, 57, Hammer},
    {Rocket1, kCoins, "ui/boosters/rocket", 1, 117, FlyBroom},
    {FlyingSaucer1, kCoins, "ui/boosters/hat", 1, 207, MagicCap},
    {Gold111, kStore, "ui/icons/coins", 111, 99, None, consumes_coin111},
    {Heart1, kCoins, "ui/icons/heart", 1, 36},
    {Lollipop5, kCoins, "ui/boosters/hammer", 5, 220, Hammer},
    {Rocket5, kCoins, "ui/boosters/rocket", 5, 455, FlyBroom},
    {FlyingSaucer5, kCoins, "ui/boosters/hat", 5, 455, MagicCap},
    {Gold140, kStore, "ui/icons/coins", 140, 99, None, consumes_coin140},
    {Unlimited3hr, kStore, "ui/icons/heart_endless", 3, 199, None, consumes_life3h},
    {Unlimited12hr, kStore, "ui/icons/heart_endless", 12, 499, None, consumes_life12h},
    {Gold600, kStore, "ui/icons/coins", 600, 299, None, consumes_coin600},
    {Gold1000, kStore, "ui/icons/coins", 1000, 499, None, consumes_coin1000},
    {Double, VictoryChoiceItemType::Double, {}, 0, 50},
};

/// Every second step of unlocking brings another booster.
void AddUnlockedBoosters(std::vector<GoodsType>& goods, std::array<GoodsType, 3> boosters) {
    // Rounds up: 0 unlocked gives none, 1 or 2 give one, 3 or 4 give two, and from 5 on all three.
    const int unlocked = std::min<int>((M_GameData::getToolUnlockNum() + 1) / 2, boosters.size());
    goods.insert(goods.end(), boosters.begin(), boosters.begin() + unlocked);
}

}  // namespace

// The result of the search is used unchecked, so every GoodsType needs a row in the table. The
// reference stays valid for the whole run.
const ChoiceGoods& GoodsOf(GoodsType type) {
    return *std::ranges::find(kGoods, type, &ChoiceGoods::type);
}

// Any number of stars other than 1 to 3 gives an empty list, which the panel takes as no sale.
std::vector<GoodsType> GoodsOnOffer(int stars, bool hasCollection) {
    std::vector<GoodsType> goods;
    if (stars == 3) {
        goods = {Unlimited3hr, Unlimited12hr, Gold600, Gold1000};
        if (hasCollection) goods.push_back(Double);
    } else if (stars == 2) {
        goods = {Gold140};
        AddUnlockedBoosters(goods, {Lollipop5, Rocket5, FlyingSaucer5});
    } else if (stars == 1) {
        goods = {Gold111};
        // A life is offered only where it is of use: not during unlimited lives, and with at most
        // 4 left.
        if (!M_GameData::IsLifeUnlimited() && M_GameData::getHeart() <= kMostLivesForOffer) goods.push_back(Heart1);
        AddUnlockedBoosters(goods, {Lollipop1, Rocket1, FlyingSaucer1});
    }
    return goods;
}

}  // namespace quintaro
