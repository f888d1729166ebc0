#pragma once

#include "core/util/named_enum.h"

namespace quintaro {

/// The six characters. The names of roles, map themes and map skins form saved keys.
NAMED_ENUM(RoleType, Null = -1, RoleRed, RoleGreen, RoleYellow, RoleBlue, RoleOrange, RoleViolet)
NAMED_ENUM(MapType, Null = -1, MapSea, MapIsland, MapSky, Max)
NAMED_ENUM(MapSkinType, Null = -1, Default, Valentine)

/// `All` is only a query.
enum class SkinRarity { Super, Rare, Normal, All };
NAMED_ENUM(SkinBuyType, GoldBuy, IPABuy)

/// The skin that every character starts in.
inline constexpr char kDefaultSkin[] = "pf";

}  // namespace quintaro
