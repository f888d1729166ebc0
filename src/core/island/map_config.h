#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/island/archive.h"
#include "engine/scene/component.h"

namespace quintaro {

struct MapItemIconSetting {
    Picture sprite;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeRange{160, 180};
};

/// The picture variants of one shape of a tile.
struct GroundTileSpritesSet {
    std::vector<Picture> tiles;

    void Bind(Binder& bind);
};

/// Something that can stand or lie on the island: a ground or road tile, a plant, a building or a character.
struct MapItemInfo {
    /// What the archive stores. The item's text is "bh_" + name.
    std::string name;
    MapTileType type = MapTileType::Null;
    MapItemIconSetting iconSet;
    /// In cells.
    Cell size{1, 1};
    int cost = 0;
    /// Whether the cost is in coins; otherwise it is in island money.
    bool useGold = true;
    /// The level at which the item's theme opens.
    int themeLv = 0;
    /// A building that stands at most once, needs no copy in the bag and opens a screen; `lv` is where it unlocks.
    bool feature = false;
    int lv = 0;
    /// The component that answers a tap on the placed building outside build mode; empty when a tap does nothing.
    std::string tap;
    /// A ground's pictures by corner mask (16 entries, the first unused); a road's centre and its arms up, down, left
    /// and right (5 entries).
    std::vector<GroundTileSpritesSet> tilesSet;
    /// A building's or plant's picture on the island: several variants pick by the cell's random index. The icon when
    /// empty.
    std::vector<Picture> sprites;

    void Bind(Binder& bind);
    /// For a ground: the variant for corner mask `mask` and the cell's random number; empty when the shape has none.
    Picture GetMapTile(int mask, int rIndex) const;
};

/// The seams where two grounds meet (16 entries by the seam value) and the shore strips on empty cells.
struct ComplexGroundCornerSetting {
    std::vector<GroundTileSpritesSet> complexCorner;
    Picture left, right, top, down;

    void Bind(Binder& bind);
};

/// So many of an item, granted at the start or with a theme.
struct ItemGrant {
    std::string name;
    MapTileType type = MapTileType::Null;
    int count = 0;

    void Bind(Binder& bind);
};

/// A group of items that opens at a level.
struct ThemeSetDomain {
    int lv = 0;
    std::vector<ItemGrant> items;

    void Bind(Binder& bind);
    /// Adds the items to the bag, still locked.
    void AddToData(BHArchiveEntity& archive) const;
};

struct ThemeSetting {
    /// By rising level; a theme's number is its position plus one.
    std::vector<ThemeSetDomain> list;

    void Bind(Binder& bind);
};

/// A rectangle of cells, by its lower-left one.
struct CellArea {
    Cell from;
    Cell size;

    void Bind(Binder& bind);
};

/// What a new island starts with.
struct InitSetting {
    std::string defaultGround;
    /// The land that it covers. The areas may overlap.
    std::vector<CellArea> defaultGroundAreas;
    std::vector<ItemGrant> items;

    void Bind(Binder& bind);
    void Init(BHArchiveEntity& archive) const;
};

struct WinMoneyAddSetting {
    int baseAdd = 100;
    int star1 = 0;
    int star2 = 10;
    int star3 = 20;

    void Bind(Binder& bind);
};

/// Everything the island can hold, read once a run from "VIdide/MapConfig".
struct MapConfig {
    static const MapConfig& instance();
    void Bind(Binder& bind);
    /// Works out what the file leaves implicit: the type of every item and grant, and the theme of every item.
    void Init();

    /// Null when no item of that kind has the name.
    const MapItemInfo* GetGroundTile(std::string_view name) const;
    const MapItemInfo* GetRoadTile(std::string_view name) const;
    const MapItemInfo* GetBuildingByName(std::string_view name) const;
    const MapItemInfo* GetGrassByName(std::string_view name) const;
    const MapItemInfo* GetRoleByName(std::string_view name) const;
    /// The ground, building, road or grass of that name, in this order.
    const MapItemInfo* GetItemByName(std::string_view name) const;
    /// `Null` for a role or an unknown name.
    MapTileType GetTypeByName(std::string_view name) const;

    InitSetting initData;
    WinMoneyAddSetting winMoneySet;
    ComplexGroundCornerSetting complexGroundCornerSet;
    ThemeSetting themeSet;
    std::vector<MapItemInfo> groundTiles, roadTiles, buildings, grasses, roles;
};

}  // namespace quintaro
