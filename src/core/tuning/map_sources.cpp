/*
 * Answers which levels have an icon and which level a pair belongs to, from one list loaded
 * through SettingsOfRun.
 */
#include "core/tuning/map_sources.h"

#include <algorithm>

#include "core/util/settings_file.h"
#include "engine/base/lists.h"

namespace quintaro {

const Map_Sources& Map_Sources::Inst() {
    return SettingsOfRun<Map_Sources>("LevelRes/Map_Sources");
}

Picture Map_Sources::GetLevelIcon(int level) const {
    // The first pair wins if a level is listed twice.
    const auto pair = std::ranges::find(ItemPair, level, &NewItemPair::Level);
    return pair == ItemPair.end() ? Picture() : pair->Icon;
}

bool Map_Sources::HasLevelIcon(int level) const {
    // A listed pair whose icon is empty counts as having none.
    return static_cast<bool>(GetLevelIcon(level));
}

int Map_Sources::GetLevel(int pair) const {
    // `pair` is a position in the list, from 0, not a level.
    return pair >= 0 && pair < SizeOf(ItemPair) ? ItemPair[pair].Level : -1;
}

void NewItemPair::Bind(Binder& bind) {
    bind.Field("Level", Level);
    bind.Field("Icon", Icon);
}

void Map_Sources::Bind(Binder& bind) {
    bind.Field("ItemPair", ItemPair);
}

}  // namespace quintaro
