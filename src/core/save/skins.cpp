/*
 * Builds skin keys by joining names without a separator, and dresses skeletons with a fallback for
 * skins they lack.
 */
#include "core/save/skins.h"

#include "engine/motion/skeleton.h"

namespace quintaro::M_GameData {

std::string GetRoleSkinsKey(RoleType role, std::string_view skin) {
    return std::string(EnumName(role)).append(skin);
}

std::string GetPlayerOwnSkinKeyByRoleSkinKey(std::string_view roleSkinKey) {
    return keys::RoleOwnRoleSkin[roleSkinKey].name;
}

// Gives the same text as passing the result of `GetRoleSkinsKey` to the function above, so both
// routes reach one flag.
std::string GetPlayerOwnSkinKey(RoleType role, std::string_view skin) {
    return keys::RoleOwnRoleSkin[role][skin].name;
}

void WearSkin(Skeleton& skeleton, std::string_view skin) {
    skeleton.SetSkin(skeleton.HasSkin(skin) ? skin : kDefaultSkin);
}

void SetRoleWearSkin(RoleType role, Skeleton& skeleton) {
    WearSkin(skeleton, GetPlayerWearSkinName(role));
}

std::string GetMapSkinInfoKey(MapType map, MapSkinType skin) {
    return std::string(EnumName(map)).append(EnumName(skin));
}

}  // namespace quintaro::M_GameData
