#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/skins/skin_types.h"
#include "engine/scene/component.h"

namespace quintaro {

struct RoleSkinInfo {
    RoleType m_RoleType = RoleType::Null;
    SkinRarity rarity = SkinRarity::Normal;
    /// The skin's name in the role's skeleton.
    std::string m_SkinName;
    SkinBuyType m_kSkinBuyType = SkinBuyType::GoldBuy;
    std::string m_IPAProductID;
    /// In coins; a `GoldBuy` skin of price 0 is free.
    int m_SalePrice = 0;
    Picture m_NormalImg;

    void Bind(Binder& bind);
};

struct RoleSkins {
    RoleType m_RoleType = RoleType::Null;
    /// The level from which the role's skins can be tried on and bought.
    int m_RoleOpenLevel = 0;
    /// Super, then rare, then normal.
    std::vector<RoleSkinInfo> skins;

    void Bind(Binder& bind);
};

struct MapSkinInfo {
    MapSkinType m_SkinType = MapSkinType::Default;
    int m_SalePrice = 0;
    /// The pictures of the skin's item in the wardrobe: worn, available and for sale.
    Picture m_NormalImg, m_GreylImg, m_LockImg;
    /// The sheet, such as "map/sea", whose pictures are named after the slots they fill ("Bg_Far", "Road1").
    std::string m_MapSkinSprites;

    void Bind(Binder& bind);
    /// This skin's picture for the slot that `origSprite` fills; empty when it has none.
    Picture GetGroupSprite(const Picture& origSprite) const;
};

struct MapSkins {
    MapType m_MapType = MapType::Null;
    std::vector<MapSkinInfo> m_MapSkinInfoList;

    void Bind(Binder& bind);
};

/// The catalogue of skins, read once a run from "LevelRes/Skin_Config". Its records keep their addresses.
class Skin_Config {
public:
    /// Throws "no Skin_Config pfb" when the file is missing.
    static Skin_Config& Inst();
    void Bind(Binder& bind);

    /// The role's entry; null for a role that the catalogue lacks.
    const RoleSkins* EntryOf(RoleType role) const;
    /// Whether the role's skins can be tried on and bought yet.
    bool IsRoleOpen(RoleType role) const;
    /// How many fewer pieces the role's skill needs because of the skin it wears.
    int GetReduceNeedCount(RoleType role) const;
    std::vector<const RoleSkinInfo*> GetRoleSkinInfos(RoleType role, SkinRarity rarity) const;
    /// Every role's variant of a skin.
    std::vector<const RoleSkinInfo*> GetRoleSkinBySkinName(std::string_view skinName) const;
    /// The owned skins as the cloud record carries them: role-skin keys, a blank between them.
    std::string GetOwnSkinInfoForSaveData() const;
    /// Marks owned the skins of the catalogue that such a text names, and nothing else that it names.
    void SetOwnSkinsFromSaveData(std::string_view text) const;

    std::vector<const MapSkinInfo*> GetMapSkinInfos(int mapIndex) const;
    /// Null when the theme has no such skin.
    const MapSkinInfo* GetMapSkinInfo(MapType map, MapSkinType skin) const;
    /// What a map image that shows `picture` shows in the current chapter's theme; `picture` when it fills no slot.
    Picture Reskin(const Picture& picture) const;

    /// Rebuilds the pool of skins that the monthly calendar may hand out: those for coins that are not owned yet.
    void RefreshCurMonthSkinRewardList();
    /// The owned key of a random skin of the pool; empty when the pool is.
    std::string GetOneSkinRewadKey() const;
    /// Takes a skin out of the pool and gives its picture; empty when it is not there.
    Picture RemoveOneSkinRewardInfo(std::string_view ownedKey);

    /// One entry for each role, in role order.
    std::vector<RoleSkins> m_RoleSkinsGroup;
    std::vector<MapSkins> m_MapSkinsGroup;

private:
    std::vector<const RoleSkinInfo*> AllRoleSkins() const;

    std::vector<const RoleSkinInfo*> MonthRewardSkinDicList;
};

/// The skeleton of a role's figure; the red one's, with an error in the log, for a value that is no role.
const std::string& RoleSkeleton(RoleType role);

}  // namespace quintaro
