/*
 * Starts a store purchase and, where `Is4Ios` is set, shows a toast until the purchase ends either
 * way.
 */
#include "platform/store_purchase.h"

#include "platform/native/facade.h"
#include "toolkit/game_toast.h"

namespace quintaro {

void BuyInStore(Owner owner, std::string_view product, std::string_view scene, Callback bought) {
    constexpr float kToastSeconds = 30;
    Ref<GameToast> toast;
    if (Aux_CorvaneAndroid::Instance().Is4Ios) {
        toast = GameToast::Create();
        toast->SetText("Purchasing", kToastSeconds, true);
    }
    const auto removeToast = [toast] {
        if (toast) toast->ui_destroy();
    };
    // With the owner gone `bought` is skipped, but the toast, which does not depend on the owner,
    // is still removed.
    const auto done = [owner, removeToast, bought = std::move(bought)] {
        if (owner) bought();
        removeToast();
    };
    Aux_CorvaneAndroid::Instance().iapBuy(product, scene, done, removeToast);
}

}  // namespace quintaro
