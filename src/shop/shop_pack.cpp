/*
 * Fills one shop row from the goods and the price found under its product, and hands a press on to
 * the shop that holds the row.
 */
#include "shop/shop_pack.h"

#include "core/save/adverts.h"
#include "core/save/prices.h"
#include "core/util/formatting.h"
#include "engine/base/errors.h"
#include "engine/ui/text.h"
#include "platform/native/store_goods.h"
#include "shop/coin_shop.h"

namespace quintaro {

REGISTER_COMPONENT(ShopPack);

void ShopPack::Bind(Binder& bind) {
    bind.Field("product", product_);
    bind.Field("coins", coins_);
    bind.Field("price", price_);
    bind.Field("boosters", boosters_);
    bind.Field("noAdverts", noAdverts_);
    bind.Field("doubled", doubled_);
    bind.Action("buy", &ShopPack::Buy);
}

void ShopPack::Refresh() {
    const LF_IAPStore::Goods* goods = LF_IAPStore::FindGoods(product_);
    // Fail has to end the call, since goods is read below without another test.
    if (!goods) Fail("The shop offers {}, which has no goods", product_);
    const int times = LF_IAPStore::IsDoubling() ? 2 : 1;

    coins_->SetText(M_Functions::commafy(goods->coins * times));
    // Must keep the order of boosters_, as the loop pairs them by index.
    const std::array counts{goods->hammers, goods->brooms, goods->caps};
    for (size_t i = 0; i < counts.size(); ++i) {
        // A count of 0 hides the icon along with its number; the multiplier cannot change that.
        boosters_[i]->object()->parent()->SetActive(counts[i] > 0);
        boosters_[i]->SetNumber(counts[i] * times);
    }
    noAdverts_->SetActive(goods->endsAdverts && M_GameData::GetIsPlayAds());
    doubled_->SetActive(times > 1);
    price_->SetText(M_GameData::GetConsumePriceByID(product_));
}

void ShopPack::Buy() {
    object()->GetInParents<ShopManager>()->ui_btnBuy(product_);
}

}  // namespace quintaro
