#pragma once

#include "engine/base/per_run.h"
#include "engine/base/signal.h"

namespace quintaro {

enum class GoldFlyType;

/// How screens below the shop have it opened. Reached with `PerRun<ShopRequests>()`.
struct ShopRequests {
    Signal<> openCoinShop;
    Signal<> openLivesOffer;
    /// Raised by the shop once it has closed; the balance may have changed.
    Signal<> coinShopClosed;
    /// Raised by the lives offer once it has gone; the lives may have changed.
    Signal<> livesOfferClosed;
};

/// Opens the coin shop over whatever is showing. `M_Functions`' `isShopOpen` holds until it closes.
inline void OpenCoinShop() {
    PerRun<ShopRequests>().openCoinShop();
}

/// Opens the out-of-lives offer over whatever is showing.
inline void OpenLivesOffer() {
    PerRun<ShopRequests>().openLivesOffer();
}

/// What the shop asks of the map's top bar. Outside the map nobody listens.
struct TopBarRequests {
    /// Show the balance.
    Signal<> refreshGold;
    /// Show this number in place of the balance, while coins are flying.
    Signal<int> refreshWithGold;
    /// Show the lives and their clock.
    Signal<> checkTime;
    /// Fly coins that are already credited into the counter; the flag doubles their worth.
    Signal<GoldFlyType, bool> flyGold;
};

}  // namespace quintaro
