#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace quintaro {

/// How a coin of island money gets to its counter.
enum class MoneyPath {
    /// Out to a scatter point and round in one wide curve, growing on the way.
    Swoop,
    /// Out to a scatter point, then up with one bend, rocking.
    Bend,
    /// From a point nearby in a zigzag, rocking.
    Zigzag,
};

/// Flies one coin with its trail from `icon` to `counter`, both in the world. A bursting coin flashes where it lands.
void FlyCoin(Owner owner, Vec2 icon, Vec2 counter, bool bursts, MoneyPath path = MoneyPath::Swoop);

/// Flies `money` as up to twenty coins, of which up to five burst.
void MoneyFly(Owner owner, Vec2 icon, Vec2 counter, int money);

/// The seconds for a flight that starts at height `y`: longer from lower down.
float FlightSecondsFrom(float y);

}  // namespace quintaro
