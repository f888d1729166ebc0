#pragma once

#include <string>
#include <string_view>

#include "core/text/language_util.h"

namespace quintaro {

namespace StringExtend {

/// The key itself when it has no text.
inline std::string LocalLanguage(std::string_view key) {
    return LanguageUtil::instance().DirectGetByKey(key);
}

}  // namespace StringExtend

/// The keys of the island's texts.
namespace LanguageConstKey {

inline constexpr char TILE_SIZE[] = "bh_tileSize";
inline constexpr char TILETYPE_LABEL[] = "bh_tileTypeLabel";
inline constexpr char TILETYPE_GROUND[] = "bh_tileType_ground";
inline constexpr char TILETYPE_ROAD[] = "bh_tileType_road";
inline constexpr char TILETYPE_GRASS[] = "bh_tileType_grass";
inline constexpr char TILETYPE_BUILDING[] = "bh_tileType_building";
inline constexpr char NEED_MORE_MOENY[] = "bh_needMoreMoney";
inline constexpr char NO_TILE[] = "bh_noTile";
inline constexpr char CANT_PUT_ROLE[] = "bh_cantPutRole";
inline constexpr char CANT_DEL_GROUND[] = "bh_cantDelGround";

/// The shown name of an item, and of a theme by its number from 1.
inline std::string GetTileAlias(const std::string& name) {
    return StringExtend::LocalLanguage("bh_" + name);
}
inline std::string GetThemeAlias(int number) {
    return StringExtend::LocalLanguage("bh_theme_" + std::to_string(number));
}

}  // namespace LanguageConstKey
}  // namespace quintaro
