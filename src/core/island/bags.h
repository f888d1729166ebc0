#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/island/grid_data.h"

namespace quintaro {

/// The "new" marker of an owned item. The numbers are saved.
enum class NewMarker { Never, New, Shown, Cleared };

struct TileEntity {
    std::string name;
    MapTileType type = MapTileType::Ground;
    /// How many are owned, placed ones included.
    int count = 0;
    /// Whether the item may be placed from the bag.
    bool IsUnLock = false;
    NewMarker IsShowNew = NewMarker::Never;

    bool operator==(const TileEntity&) const = default;
    void Bind(Binder& bind);
};

/// The items that the player owns. Name and type together identify an entry.
struct TileBagEntity {
    /// Null when absent; valid until the bag grows.
    TileEntity* GetTile(std::string_view name, MapTileType type);
    /// `Null` when no entry has the name.
    MapTileType GetTileTypeByName(std::string_view name) const;
    /// A new entry starts locked.
    void AddTile(std::string_view name, MapTileType type, int count);
    /// Leaves an empty, locked entry for an item that the bag did not know.
    int GetTotalCount(std::string_view name, MapTileType type);

    bool IsTileUnlock(std::string_view name, MapTileType type);
    void SetTileUnlock(std::string_view name, MapTileType type, bool unlock);
    /// `Shown` when absent.
    NewMarker IsTileShowNew(std::string_view name, MapTileType type);
    /// An item that is already unlocked cannot become new.
    void SetTileShowNew(std::string_view name, MapTileType type, NewMarker state);

    bool operator==(const TileBagEntity&) const = default;
    void Bind(Binder& bind);

    std::vector<TileEntity> list;
};

struct RoleEntity {
    std::string name;
    bool isNew = false;
    /// Whether the role stands on the island.
    bool hasPut = false;

    bool operator==(const RoleEntity&) const = default;
    void Bind(Binder& bind);
};

/// The characters that the player owns, each name once.
struct RoleBagEntity {
    /// Null when absent; valid until the bag grows.
    RoleEntity* GetRole(std::string_view name);
    bool ContainsRole(std::string_view name) { return GetRole(name) != nullptr; }
    bool HasPutRole(std::string_view name);
    void AddRole(RoleEntity role);
    void AddRole(std::string_view name) { AddRole(RoleEntity{std::string(name), true, false}); }

    bool operator==(const RoleBagEntity&) const = default;
    void Bind(Binder& bind);

    std::vector<RoleEntity> list;
};

}  // namespace quintaro
