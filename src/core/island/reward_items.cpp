/*
 * Reads the table of reward items and narrows it to the player's furthest level. Both the full
 * table and the narrowed copy are built through `Add`, which keeps `totalWeight` equal to the sum
 * of the weights in the list.
 */
#include "core/island/reward_items.h"

#include <nlohmann/json.hpp>

#include "core/save/progress.h"
#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace quintaro {
namespace {

constexpr char kListPath[] = "LevelRes/ItemList/ItemList.json";
/// One for each egg.
constexpr size_t kLeastItems = 3;

/// The file holds its numbers as texts.
int Number(const Json& row, const char* member) {
    // `value` converts to the type of its default, so a member written as a bare JSON number
    // throws here instead of being read.
    const std::optional<int> number = ParseInt(row.value(member, ""));
    if (!number) Fail("{}: \"{}\" has no number for {}", kListPath, row.value("Key", ""), member);
    return *number;
}

void Add(RewardItems& list, const ItemListObject& item) {
    list.items.push_back(item);
    list.totalWeight += item.ItemWeight;
}

RewardItems ReadList() {
    RewardItems list;
    for (const Json& row : Resources::ReadJson(kListPath)) {
        Add(list, {.Key = row.at("Key"),
                   .ItemCount = Number(row, "ItemCount"),
                   .CountRandomRange = Number(row, "CountRandomRange"),
                   .ItemWeight = Number(row, "ItemWeight"),
                   .MinLevel = Number(row, "MinLevel"),
                   .MaxLevel = Number(row, "MaxLevel")});
    }
    if (list.items.size() < kLeastItems) Fail("{} needs at least {} items", kListPath, kLeastItems);
    return list;
}

}  // namespace

const RewardItems& AllRewardItems() {
    struct Shipped {
        RewardItems list = ReadList();
    };
    return PerRun<Shipped>().list;
}

RewardItems GetRewardList() {
    const int level = M_GameData::getLastLevel();
    RewardItems list;
    for (const ItemListObject& item : AllRewardItems().items) {
        if (item.MinLevel <= level && level <= item.MaxLevel) Add(list, item);
    }
    // When no range holds the level, the full table is copied with its own total weight. The
    // result is thus never empty, as `ReadList` insists on a least number of items.
    return list.items.empty() ? AllRewardItems() : list;
}

}  // namespace quintaro
