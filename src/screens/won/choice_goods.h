#pragma once

#include <string_view>
#include <vector>

#include "core/save/resource_types.h"

namespace quintaro {

enum class GoodsType {
    Lollipop1 = 101,
    Rocket1,
    FlyingSaucer1,
    Gold111,
    Heart1,
    Lollipop5 = 201,
    Rocket5,
    FlyingSaucer5,
    Gold140,
    Unlimited3hr = 301,
    Unlimited12hr,
    Gold600,
    Gold1000,
    Double,
};

enum class VictoryChoiceItemType { Double, GoldBuy, MoneyBuy };

/// What a card of the sale sells.
struct ChoiceGoods {
    GoodsType type;
    VictoryChoiceItemType kind;
    std::string_view icon;
    /// Boosters, lives, coins or hours.
    int amount = 0;
    /// In coins; for store goods in cents.
    int price = 0;
    /// Of coin goods: the booster, or `None` for a life.
    M_Tool_Type tool = M_Tool_Type::None;
    std::string_view product = {};
};

const ChoiceGoods& GoodsOf(GoodsType type);

/// The goods that a win with so many stars can put on offer to this player.
std::vector<GoodsType> GoodsOnOffer(int stars, bool hasCollection);

}  // namespace quintaro
