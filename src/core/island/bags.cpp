/*
 * Finds and changes the owned items and characters by searching two vectors from the front. Tile
 * edits and queries that take a type go through GetTile, while role calls go through GetRole by
 * name alone. Setters leave an absent tile alone; only AddTile, and GetTotalCount through it,
 * create an entry.
 */
#include "core/island/bags.h"

#include <algorithm>

namespace quintaro {

TileEntity* TileBagEntity::GetTile(std::string_view name, MapTileType type) {
    const auto tile =
        std::ranges::find_if(list, [&](const TileEntity& entry) { return entry.name == name && entry.type == type; });
    return tile == list.end() ? nullptr : &*tile;
}

// When one name is held under two types, the entry earlier in the list decides.
MapTileType TileBagEntity::GetTileTypeByName(std::string_view name) const {
    const auto tile = std::ranges::find(list, name, &TileEntity::name);
    return tile == list.end() ? MapTileType::Null : tile->type;
}

void TileBagEntity::AddTile(std::string_view name, MapTileType type, int count) {
    if (TileEntity* tile = GetTile(name, type)) {
        tile->count += count;
    } else {
        // Fills name, type and count in their declared order; the lock and the marker keep their
        // defaults. The growth may move the entries, so pointers taken earlier from GetTile no
        // longer hold.
        list.push_back({std::string(name), type, count});
    }
}

int TileBagEntity::GetTotalCount(std::string_view name, MapTileType type) {
    // Adding zero leaves an existing count as it is and creates a missing entry, so the lookup
    // below cannot return null.
    AddTile(name, type, 0);
    return GetTile(name, type)->count;
}

bool TileBagEntity::IsTileUnlock(std::string_view name, MapTileType type) {
    const TileEntity* tile = GetTile(name, type);
    return tile && tile->IsUnLock;
}

void TileBagEntity::SetTileUnlock(std::string_view name, MapTileType type, bool unlock) {
    if (TileEntity* tile = GetTile(name, type)) tile->IsUnLock = unlock;
}

NewMarker TileBagEntity::IsTileShowNew(std::string_view name, MapTileType type) {
    const TileEntity* tile = GetTile(name, type);
    return tile ? tile->IsShowNew : NewMarker::Shown;
}

void TileBagEntity::SetTileShowNew(std::string_view name, MapTileType type, NewMarker state) {
    TileEntity* tile = GetTile(name, type);
    // Only New is refused for an unlocked item; the other markers still go through. A caller that
    // grants an item therefore marks it before unlocking it.
    if (tile && !(state == NewMarker::New && tile->IsUnLock)) tile->IsShowNew = state;
}

RoleEntity* RoleBagEntity::GetRole(std::string_view name) {
    const auto role = std::ranges::find(list, name, &RoleEntity::name);
    return role == list.end() ? nullptr : &*role;
}

bool RoleBagEntity::HasPutRole(std::string_view name) {
    const RoleEntity* role = GetRole(name);
    return role && role->hasPut;
}

void RoleBagEntity::AddRole(RoleEntity role) {
    // A role already in the bag keeps its own flags, and the record passed in is discarded.
    if (!ContainsRole(role.name)) list.push_back(std::move(role));
}

void TileEntity::Bind(Binder& bind) {
    bind.Field("name", name);
    bind.Field("type", type);
    bind.Field("count", count);
    bind.Field("IsUnLock", IsUnLock);
    bind.Field("IsShowNew", IsShowNew);
}

void TileBagEntity::Bind(Binder& bind) {
    bind.Field("list", list);
}

void RoleEntity::Bind(Binder& bind) {
    bind.Field("name", name);
    bind.Field("isNew", isNew);
    bind.Field("hasPut", hasPut);
}

void RoleBagEntity::Bind(Binder& bind) {
    bind.Field("list", list);
}

}  // namespace quintaro
