#pragma once

#include <functional>
#include <span>

#include "core/events/activity_types.h"

namespace quintaro::M_GameData {

/// Flies coins to the top bar and credits them. `origin` tells analytics what kind of pack they came from.
using CoinShower = std::function<void(int coins, int origin)>;

/// Grants the coins, boosters and lives of a pack. Without `flyCoins` the coins are credited at once.
/// Throws "no pop pack!" for an empty pack.
void GetGiftInPackReward(std::span<const ActivityReward> pack, int packType, bool isGoldChest,
                         const CoinShower& flyCoins = {});

}  // namespace quintaro::M_GameData
