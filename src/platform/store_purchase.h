#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quintaro {

/// Starts a store purchase, under a waiting notice where the store shows none of its own. `bought` runs after the
/// goods were granted, if `owner` is still there.
void BuyInStore(Owner owner, std::string_view product, std::string_view scene, Callback bought);

}  // namespace quintaro
