#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace quintaro {

enum class GoldFlyType {
    Default,
    GoldPack,
    Ads_Gold,
    Buy_Gold100,
    Buy_Gold550,
    Buy_Gold1200,
    Buy_SpecialOffer,
    Buy_Pack100 = 8,
    Buy_Pack150,
    Buy_Pack400,
    Buy_Gold320,
    Buy_Pack4,
    Buy_Pack5,
    Buy_Pack6,
};

/// A shower of coins that flies into a counter. It only shows: crediting is the caller's business.
struct CoinFlight {
    /// The number of coins of a `GoldPack` is drawn anew each time.
    static CoinFlight Of(GoldFlyType type, bool isDouble = false);

    int Total() const { return coins * share + correction; }

    int coins = 0;
    /// What each coin stands for, and what the first to land adds to that.
    int share = 0;
    int correction = 0;
    /// Standing coins fade in and spread wider and faster than those thrown out of something.
    bool standing = true;
    /// The source under which analytics count the coins; none for bought ones.
    std::optional<int> bonusId = std::nullopt;
};

/// Launches one coin a frame between two points of the world. The coins are children of `parent` and go with it;
/// each one that lands tells `onLanded` its worth.
Routine FlyCoins(CoinFlight flight, Ref<Object> parent, Vec3 from, Vec3 to, std::function<void(int)> onLanded);

}  // namespace quintaro
