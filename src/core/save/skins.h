#pragma once

#include <string>

#include "core/save/saved_key.h"
#include "core/skins/skin_types.h"
#include "engine/fwd.h"

/// Which skins the player owns and wears.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedFlag RoleOwnRoleSkin{"RoleOwnRoleSkin"};
inline constexpr SavedText RoleAlreadyWearSkin{"RoleAlreadyWearSkin", kDefaultSkin};
inline constexpr SavedFlag RoleOwnMapSkin{"RoleOwnMapSkin"};
inline constexpr SavedInt MapWearSkinType{"MapWearSkinType"};
}  // namespace keys

/// The role's name followed by the skin's.
std::string GetRoleSkinsKey(RoleType role, std::string_view skin);
/// The saved key that says whether a skin is owned.
std::string GetPlayerOwnSkinKeyByRoleSkinKey(std::string_view roleSkinKey);
std::string GetPlayerOwnSkinKey(RoleType role, std::string_view skin);
inline bool GetPlayerOwnSkin(std::string_view ownedKey) {
    return SavedFlag{ownedKey}.Get();
}
inline void SetPlayerOwnSkin(std::string_view ownedKey) {
    SavedFlag{ownedKey}.Set(true);
}
inline bool GetPlayerOwnSkin(RoleType role, std::string_view skin) {
    return keys::RoleOwnRoleSkin[role][skin].Get();
}
inline void SetPlayerOwnSkin(RoleType role, std::string_view skin) {
    keys::RoleOwnRoleSkin[role][skin].Set(true);
}

inline std::string GetPlayerWearSkinName(RoleType role) {
    return keys::RoleAlreadyWearSkin[role].Get();
}
inline void SetPlayerWearSkinName(RoleType role, std::string_view skin) {
    keys::RoleAlreadyWearSkin[role].Set(skin);
}
/// Dresses a skeleton in a skin, or in the one every character starts in when the skeleton lacks it.
void WearSkin(Skeleton& skeleton, std::string_view skin);
/// Dresses a skeleton in the skin that the role wears.
void SetRoleWearSkin(RoleType role, Skeleton& skeleton);

std::string GetMapSkinInfoKey(MapType map, MapSkinType skin);
inline bool GetMapOwnSkin(MapType map, MapSkinType skin) {
    return keys::RoleOwnMapSkin[map][skin].Get();
}
inline void SetMapOwnSkin(MapType map, MapSkinType skin) {
    keys::RoleOwnMapSkin[map][skin].Set(true);
}
/// The choice is stored, but every theme shows its default skin.
inline void SetMapWearSkinType(MapType map, MapSkinType skin) {
    keys::MapWearSkinType[map].Set(static_cast<int>(skin));
}
inline MapSkinType GetMapWearSkinType(MapType) {
    return MapSkinType::Default;
}

}  // namespace quintaro::M_GameData
