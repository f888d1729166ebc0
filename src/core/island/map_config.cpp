/*
 * Binds the settings named "VIdide/MapConfig" to plain structs and then completes them in
 * `MapConfig::Init`, which derives what the bound fields do not hold. The finished config answers
 * lookups by name with pointers into its own vectors. It also fills an archive:
 * `InitSetting::Init` lays the first ground and stocks the bag of a new island, and
 * `ThemeSetDomain::AddToData` adds the items of one theme.
 */
#include "core/island/map_config.h"

#include <algorithm>

#include "core/util/settings_file.h"
#include "engine/base/lists.h"

namespace quintaro {
namespace {

// The first of several items with the same name wins. The pointer leads into the vector itself, so
// it holds only as long as that vector is left unchanged.
const MapItemInfo* FindByName(const std::vector<MapItemInfo>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &MapItemInfo::name);
    return found == items.end() ? nullptr : &*found;
}

void AddToBag(const std::vector<ItemGrant>& grants, BHArchiveEntity& archive) {
    for (const ItemGrant& grant : grants) archive.tileBag.AddTile(grant.name, grant.type, grant.count);
}

// Needs the item types to be set already. A role gives `Null` just as an unknown name does, so
// neither can be granted.
void ResolveTypes(std::vector<ItemGrant>& grants, const MapConfig& config) {
    for (ItemGrant& grant : grants) {
        grant.type = config.GetTypeByName(grant.name);
        if (grant.type == MapTileType::Null) Fail("VIdide/MapConfig grants the unknown item \"{}\"", grant.name);
    }
    // Grants end up grouped by type in the order of the enum, and the stable sort keeps those of
    // one type in their listed order.
    std::ranges::stable_sort(grants, {}, &ItemGrant::type);
}

/// 0 for an item of no theme.
int ThemeLevelOf(const std::string& name, const ThemeSetting& themes) {
    // An item listed under two themes takes the level of the one that comes first in the list.
    for (const ThemeSetDomain& theme : themes.list) {
        if (std::ranges::count(theme.items, name, &ItemGrant::name) > 0) return theme.lv;
    }
    return 0;
}

}  // namespace

void ThemeSetDomain::AddToData(BHArchiveEntity& archive) const {
    AddToBag(items, archive);
}

void InitSetting::Init(BHArchiveEntity& archive) const {
    archive.money = 0;
    AddToBag(items, archive);
    for (const CellArea& area : defaultGroundAreas) {
        for (int x = 0; x < area.size.x; ++x) {
            for (int y = 0; y < area.size.y; ++y) {
                archive.map.ground.SetNode(area.from + Cell{x, y}, defaultGround, {1, 1}, false);
            }
        }
    }
    // Counted on the finished map instead of summed over the areas, so a cell that two areas cover
    // counts once: two areas of 2 by 2 that share one cell give 7 tiles, not 8. The ground must
    // therefore be laid first.
    archive.tileBag.AddTile(defaultGround, MapTileType::Ground, archive.map.ground.CountCells(defaultGround));
}

const MapConfig& MapConfig::instance() {
    return SettingsOfRun<MapConfig>("VIdide/MapConfig", [](MapConfig& config) { config.Init(); });
}

void MapConfig::Init() {
    using enum MapTileType;
    const std::pair<std::vector<MapItemInfo>*, MapTileType> kinds[] = {
        {&groundTiles, Ground}, {&roadTiles, Road}, {&grasses, Grass}, {&buildings, Building}, {&roles, Role}};
    for (const auto& [items, type] : kinds) {
        for (MapItemInfo& item : *items) {
            item.type = type;
            // This compares grant names alone, so it works although the grants of the themes have
            // no types yet.
            item.themeLv = ThemeLevelOf(item.name, themeSet);
        }
    }
    // Has to follow the loop above: before it, the items themselves still have the type `Null`,
    // and the first grant would be taken for an unknown one.
    ResolveTypes(initData.items, *this);
    for (ThemeSetDomain& theme : themeSet.list) ResolveTypes(theme.items, *this);
}

const MapItemInfo* MapConfig::GetGroundTile(std::string_view name) const {
    return FindByName(groundTiles, name);
}

const MapItemInfo* MapConfig::GetRoadTile(std::string_view name) const {
    return FindByName(roadTiles, name);
}

const MapItemInfo* MapConfig::GetBuildingByName(std::string_view name) const {
    return FindByName(buildings, name);
}

const MapItemInfo* MapConfig::GetGrassByName(std::string_view name) const {
    return FindByName(grasses, name);
}

const MapItemInfo* MapConfig::GetRoleByName(std::string_view name) const {
    return FindByName(roles, name);
}

const MapItemInfo* MapConfig::GetItemByName(std::string_view name) const {
    // A name that two kinds share goes to the kind that stands earlier here. Roles are left out,
    // which is why `GetTypeByName` answers `Null` for them.
    for (const auto* items : {&groundTiles, &buildings, &roadTiles, &grasses}) {
        if (const MapItemInfo* item = FindByName(*items, name)) return item;
    }
    return nullptr;
}

MapTileType MapConfig::GetTypeByName(std::string_view name) const {
    const MapItemInfo* item = GetItemByName(name);
    return item ? item->type : MapTileType::Null;
}

// `type` and `themeLv` are not bound, because `MapConfig::Init` works them out after loading.
void MapItemInfo::Bind(Binder& bind) {
    bind.Field("name", name);
    bind.Field("size", size);
    bind.Field("cost", cost);
    bind.Field("useGold", useGold);
    bind.Field("feature", feature);
    bind.Field("lv", lv);
    bind.Field("tap", tap);
    bind.Field("icon", iconSet.sprite);
    bind.Field("iconPivot", iconSet.pivot);
    bind.Field("iconSizeRange", iconSet.sizeRange);
    bind.Field("tilesSet", tilesSet);
    bind.Field("sprites", sprites);
}

Picture MapItemInfo::GetMapTile(int mask, int rIndex) const {
    // Zero must not get through, since the mask is also the divisor below.
    if (mask <= 0 || mask >= SizeOf(tilesSet)) return {};
    const std::vector<Picture>& tiles = tilesSet[mask].tiles;
    if (tiles.empty()) return {};
    // A visited island's numbers come from elsewhere and may be negative.
    const int pick = (rIndex / mask) % SizeOf(tiles);
    // The remainder in C++ takes the sign of the dividend, so a negative pick is moved up by one
    // round. With mask 3, random number -7 and 4 tiles, -7 / 3 is -2, the remainder is -2, and
    // tile 2 is taken.
    return tiles[pick < 0 ? pick + SizeOf(tiles) : pick];
}

void GroundTileSpritesSet::Bind(Binder& bind) {
    bind.Field("tiles", tiles);
}

void ComplexGroundCornerSetting::Bind(Binder& bind) {
    bind.Field("complexCorner", complexCorner);
    bind.Field("left", left);
    bind.Field("right", right);
    bind.Field("top", top);
    bind.Field("down", down);
}

void ItemGrant::Bind(Binder& bind) {
    bind.Field("name", name);
    bind.Field("count", count);
}

void ThemeSetDomain::Bind(Binder& bind) {
    bind.Field("lv", lv);
    bind.Field("items", items);
}

void ThemeSetting::Bind(Binder& bind) {
    bind.Field("list", list);
}

void CellArea::Bind(Binder& bind) {
    bind.Field("from", from);
    bind.Field("size", size);
}

void InitSetting::Bind(Binder& bind) {
    bind.Field("defaultGround", defaultGround);
    bind.Field("defaultGroundAreas", defaultGroundAreas);
    bind.Field("items", items);
}

void WinMoneyAddSetting::Bind(Binder& bind) {
    bind.Field("baseAdd", baseAdd);
    bind.Field("star1", star1);
    bind.Field("star2", star2);
    bind.Field("star3", star3);
}

void MapConfig::Bind(Binder& bind) {
    bind.Field("initData", initData);
    bind.Field("winMoneySet", winMoneySet);
    bind.Field("complexGroundCornerSet", complexGroundCornerSet);
    bind.Field("themeSet", themeSet);
    bind.Field("groundTiles", groundTiles);
    bind.Field("roadTiles", roadTiles);
    bind.Field("buildings", buildings);
    bind.Field("grasses", grasses);
    bind.Field("roles", roles);
}

}  // namespace quintaro
