#pragma once

#include <optional>
#include <string>

#include "core/island/reward_items.h"
#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace quintaro {

/// So many of an island item.
struct EggReward {
    std::string key;
    int count = 0;
};

/// Takes one row out of `pool`, by weight, and draws its count. Nothing when the pool is empty.
std::optional<EggReward> DrawEggReward(RewardItems& pool);

/// How an island item is shown in an egg: the larger its footprint, the larger its icon.
struct EggIcon {
    /// The picture is empty for an item that the island does not know.
    static EggIcon Of(const std::string& key);

    /// The picture's size, in an egg that is only revealed or in an opened one.
    Vec2 Size(bool opened) const;

    Picture picture;
    int sizeClass = 0;
};

}  // namespace quintaro
