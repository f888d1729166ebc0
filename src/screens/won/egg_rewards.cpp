/*
 * Draws island items by weight for the reward eggs and works out how large their icons are. A
 * drawn row leaves the pool together with its weight, so one pool can fill several eggs without
 * using a row twice. The reward's key then selects a picture and a size class, which set the
 * displayed size.
 */
#include "screens/won/egg_rewards.h"

#include "core/island/island_store.h"
#include "core/island/map_config.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

struct SizeClass {
    /// The most cells of width plus height.
    int mostCells;
    float leastSide, mostSide;
    float openedScale;
};
constexpr std::array<SizeClass, 3> kSizeClasses{{{2, 150, 170, 1.5f}, {4, 260, 278, 1.4f}, {5, 350, 360, 1.4f}}};

}  // namespace

std::optional<EggReward> DrawEggReward(RewardItems& pool) {
    if (pool.items.empty()) return std::nullopt;
    int draw = Random::Range(0, pool.totalWeight);
    auto row = pool.items.begin();
    while ((draw -= row->ItemWeight) > 0 && row + 1 != pool.items.end()) ++row;
    const EggReward reward{row->Key, row->ItemCount + Random::Range(0, row->CountRandomRange + 1)};
    pool.totalWeight -= row->ItemWeight;
    pool.items.erase(row);
    return reward;
}

EggIcon EggIcon::Of(const std::string& key) {
    const MapConfig& island = MapConfig::instance();
    const MapItemInfo* role = island.GetRoleByName(key);
    const MapItemInfo* item = role ? role : island.GetItemByName(key);
    if (!item) return {};

    const MapTileType owned = VIdideData::Data().tileBag.GetTileTypeByName(key);
    // Roles, and items of other tile types, count no cells and so stay in size class 0.
    const bool hasFootprint = !role && (owned == MapTileType::Grass || owned == MapTileType::Building);
    const int cells = hasFootprint ? item->size.x + item->size.y : 0;
    EggIcon icon{item->iconSet.sprite};
    // A 2 by 2 building counts 4 cells: above 2 but not above 4, so class 1. Anything over 4 gets
    // the last class, however large.
    while (icon.sizeClass + 1 < SizeOf(kSizeClasses) && cells > kSizeClasses[icon.sizeClass].mostCells)
        ++icon.sizeClass;
    return icon;
}

Vec2 EggIcon::Size(bool opened) const {
    if (!picture) return {};
    const SizeClass& bounds = kSizeClasses[sizeClass];
    const float scale = opened ? bounds.openedScale : 1;
    const float side = std::max(picture.size().x, picture.size().y);
    // Scaling by the longer side keeps the proportions: a 200 by 100 picture in class 0, opened,
    // has bounds 225 to 255 and becomes 225 by 112.5.
    return picture.size() * std::clamp(side, bounds.leastSide * scale, bounds.mostSide * scale) / side;
}

}  // namespace quintaro
