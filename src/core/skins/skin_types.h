#pragma once

namespace quintaro {

/// The six characters. The names of roles, map themes and map skins form saved keys.
enum class RoleType { Null = -1, RoleRed, RoleGreen, RoleYellow, RoleBlue, RoleOrange, RoleViolet };
enum class MapType { Null = -1, MapSea, MapIsland, MapSky, Max };
enum class MapSkinType { Null = -1, Default, Valentine };

/// `All` is only a query.
enum class SkinRarity { Super, Rare, Normal, All };
enum class SkinBuyType { GoldBuy, IPABuy };

/// The skin that every character starts in.
inline constexpr char kDefaultSkin[] = "pf";

}  // namespace quintaro
