#pragma once

#include <string_view>

/// What each product of the store grants.
namespace quintaro::LF_IAPStore {

struct Goods {
    std::string_view product;
    int coins = 0;
    int hammers = 0;
    int brooms = 0;
    int caps = 0;
    int unlimitedLivesSeconds = 0;
    bool endsAdverts = false;
    /// Santa Claus's shop award doubles the coins and boosters.
    bool doubles = false;
    /// Grants whatever else comes with the product.
    void (*extra)(std::string_view product) = nullptr;
};

/// Null for a product without goods.
const Goods* FindGoods(std::string_view product);

/// Grants the product's goods. False when it has none or granting failed.
bool DeliverGoods(std::string_view product);

/// Grants a product that the iOS store reports while no purchase is running. That store has its own packs.
void DeliverUnaskedIosGoods(std::string_view product);

/// Whether the next pack that doubles will.
bool IsDoubling();

/// 2 if Santa Claus's shop award was waiting, which this uses up; else 1.
int FetchClaus();

}  // namespace quintaro::LF_IAPStore
