#pragma once

#include <string>
#include <vector>

namespace quintaro {

/// An island item that a won level's reward egg can hold.
struct ItemListObject {
    /// The item's name in the island's configuration.
    std::string Key;
    int ItemCount = 0;
    int CountRandomRange = 0;
    int ItemWeight = 0;
    int MinLevel = 0;
    int MaxLevel = 0;
};

struct RewardItems {
    std::vector<ItemListObject> items;
    int totalWeight = 0;
};

/// Every item of "LevelRes/ItemList/ItemList", in file order.
const RewardItems& AllRewardItems();
/// The items whose level range holds the furthest level; all of them when none does.
RewardItems GetRewardList();

}  // namespace quintaro
