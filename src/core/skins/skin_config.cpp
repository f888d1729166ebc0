/*
 * Answers questions about role and map skins from one loaded catalogue, combined with what the
 * save says is owned, worn and reached. Loading sorts each role's skins and stamps them with their
 * role; after that, lookups hand out pointers into the catalogue's own vectors, so resizing or
 * reordering those would leave callers with stale pointers. Ownership is asked from the save at
 * each call and not kept here. The monthly reward pool is the state that changes: it has to be
 * refreshed before a key is drawn, and the drawn key is then used to take the skin out.
 */
#include "core/skins/skin_config.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/save/chapters.h"
#include "core/save/progress.h"
#include "core/save/skins.h"
#include "core/tuning/vals.h"
#include "core/util/chance.h"
#include "core/util/settings_file.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace quintaro {
namespace {

// A picture takes part in reskinning only if the last part of its name is in this list, letter for
// letter.
constexpr std::array<std::string_view, 17> kMapSlots{
    "Bg_Far",  "Obj_B_1", "Obj_B_2", "Obj_B_3", "Obj_B_4", "Obj_Far_Left", "Obj_Far_Mid", "Obj_Far_Right", "Obj_S_1",
    "Obj_S_2", "Obj_S_3", "Obj_S_4", "Road1",   "Road2",   "Bg_Clip3",     "Bg_Clip2",    "Bg_Clip1"};

void InitForFirst(Skin_Config& config) {
    for (RoleSkins& role : config.m_RoleSkinsGroup) {
        // Sorts by the order of the enum values, so super comes first; skins of equal rarity keep
        // their order from the file.
        std::ranges::stable_sort(role.skins, {}, &RoleSkinInfo::rarity);
        for (RoleSkinInfo& skin : role.skins) skin.m_RoleType = role.m_RoleType;
    }
}

bool IsOwned(const RoleSkinInfo& skin) {
    return M_GameData::GetPlayerOwnSkin(skin.m_RoleType, skin.m_SkinName);
}

// Also serves as the projection by which `RemoveOneSkinRewardInfo` searches the pool, so keys
// drawn and keys removed are built alike.
std::string OwnedKey(const RoleSkinInfo* skin) {
    return M_GameData::GetPlayerOwnSkinKey(skin->m_RoleType, skin->m_SkinName);
}

}  // namespace

Picture MapSkinInfo::GetGroupSprite(const Picture& origSprite) const {
    if (!origSprite) return {};
    // "map/sea/Road1" gives "Road1". Without a slash `rfind` gives npos, and adding 1 wraps to 0,
    // so the whole name is kept.
    const std::string slot = origSprite.name().substr(origSprite.name().rfind('/') + 1);
    const std::string name = m_MapSkinSprites + "/" + slot;
    // The existence test lets a sheet leave slots out: the empty picture tells `Reskin` to try the
    // next skin.
    return Contains(kMapSlots, slot) && Picture::Exists(name) ? Picture(name) : Picture();
}

Skin_Config& Skin_Config::Inst() {
    return SettingsOfRun<Skin_Config>("LevelRes/Skin_Config", InitForFirst);
}

// Role by role, and within a role by rarity, an order that the filtered lists below keep. The
// pointers refer to the catalogue, so callers may drop entries from the list freely.
std::vector<const RoleSkinInfo*> Skin_Config::AllRoleSkins() const {
    std::vector<const RoleSkinInfo*> all;
    for (const RoleSkins& role : m_RoleSkinsGroup) {
        for (const RoleSkinInfo& skin : role.skins) all.push_back(&skin);
    }
    return all;
}

const RoleSkins* Skin_Config::EntryOf(RoleType role) const {
    const auto found = std::ranges::find(m_RoleSkinsGroup, role, &RoleSkins::m_RoleType);
    return found == m_RoleSkinsGroup.end() ? nullptr : &*found;
}

bool Skin_Config::IsRoleOpen(RoleType role) const {
    const RoleSkins* entry = EntryOf(role);
    // The opening level itself counts as open; a role without an entry stays closed.
    return entry && M_GameData::getLastLevel() >= entry->m_RoleOpenLevel;
}

const std::string& RoleSkeleton(RoleType role) {
    const SkillManDatas& data = Vals::Inst()._skillManData;
    switch (role) {
        case RoleType::RoleRed: return data.Data_R;
        case RoleType::RoleGreen: return data.Data_G;
        case RoleType::RoleYellow: return data.Data_Y;
        case RoleType::RoleBlue: return data.Data_B;
        case RoleType::RoleOrange: return data.Data_O;
        case RoleType::RoleViolet: return data.Data_V;
        // `Null` ends up here too. The fallback keeps the returned reference bound to a real
        // string.
        default: Log::Error("不存在的RoleType {}", EnumName(role)); return data.Data_R;
    }
}

// Looks for the worn name among the role's skins: super gives 2, rare gives 1. A normal skin, or a
// worn name that the catalogue lacks, gives 0.
int Skin_Config::GetReduceNeedCount(RoleType role) const {
    const std::string worn = M_GameData::GetPlayerWearSkinName(role);
    for (const RoleSkinInfo* skin : GetRoleSkinInfos(role, SkinRarity::All)) {
        if (skin->m_SkinName != worn) continue;
        if (skin->rarity == SkinRarity::Super) return 2;
        if (skin->rarity == SkinRarity::Rare) return 1;
    }
    return 0;
}

std::vector<const RoleSkinInfo*> Skin_Config::GetRoleSkinInfos(RoleType role, SkinRarity rarity) const {
    auto skins = AllRoleSkins();
    std::erase_if(skins, [&](const RoleSkinInfo* skin) {
        // `All` switches the rarity test off; no skin is compared with it as if it were a rarity.
        return skin->m_RoleType != role || (rarity != SkinRarity::All && skin->rarity != rarity);
    });
    return skins;
}

std::vector<const RoleSkinInfo*> Skin_Config::GetRoleSkinBySkinName(std::string_view skinName) const {
    auto skins = AllRoleSkins();
    std::erase_if(skins, [&](const RoleSkinInfo* skin) { return skin->m_SkinName != skinName; });
    return skins;
}

std::string Skin_Config::GetOwnSkinInfoForSaveData() const {
    std::string text;
    for (const RoleSkinInfo* skin : AllRoleSkins()) {
        if (!IsOwned(*skin)) continue;
        if (!text.empty()) text += ' ';
        text += M_GameData::GetRoleSkinsKey(skin->m_RoleType, skin->m_SkinName);
    }
    return text;
}

void Skin_Config::SetOwnSkinsFromSaveData(std::string_view text) const {
    const std::vector<std::string_view> parts = Split(text, ' ');
    // The views point into `text`, which has to outlive the set. Whole keys are compared, so a key
    // that merely begins like another does not match, and repeated keys count once.
    const std::set<std::string_view> named(parts.begin(), parts.end());
    for (const RoleSkinInfo* skin : AllRoleSkins()) {
        const std::string key = M_GameData::GetRoleSkinsKey(skin->m_RoleType, skin->m_SkinName);
        // Ownership is only added: a skin that the text leaves out keeps the state it has in the
        // save.
        if (named.contains(key)) M_GameData::SetPlayerOwnSkin(M_GameData::GetPlayerOwnSkinKeyByRoleSkinKey(key));
    }
}

std::vector<const MapSkinInfo*> Skin_Config::GetMapSkinInfos(int mapIndex) const {
    std::vector<const MapSkinInfo*> skins;
    // The index is a position in the list, not a `MapType`; one out of range gives an empty list.
    if (mapIndex < 0 || mapIndex >= SizeOf(m_MapSkinsGroup)) return skins;
    for (const MapSkinInfo& skin : m_MapSkinsGroup[mapIndex].m_MapSkinInfoList) skins.push_back(&skin);
    return skins;
}

const MapSkinInfo* Skin_Config::GetMapSkinInfo(MapType map, MapSkinType skin) const {
    // Searched by type, so the order of themes and skins in the file does not matter here.
    const auto theme = std::ranges::find(m_MapSkinsGroup, map, &MapSkins::m_MapType);
    if (theme == m_MapSkinsGroup.end()) return nullptr;
    const auto info = std::ranges::find(theme->m_MapSkinInfoList, skin, &MapSkinInfo::m_SkinType);
    return info == theme->m_MapSkinInfoList.end() ? nullptr : &*info;
}

Picture Skin_Config::Reskin(const Picture& picture) const {
    // Themes repeat every 3 maps, as `Max` is 3: map 4 gives 4 % 3 = 1, `MapIsland`.
    const auto theme = static_cast<MapType>(M_GameData::GameMapID() % static_cast<int>(MapType::Max));
    // The fallback works slot by slot: where the worn skin lacks a picture the default skin's is
    // used, so one map can mix both.
    for (const MapSkinType type : {M_GameData::GetMapWearSkinType(theme), MapSkinType::Default}) {
        const MapSkinInfo* skin = GetMapSkinInfo(theme, type);
        if (const Picture replacement = skin ? skin->GetGroupSprite(picture) : Picture()) return replacement;
    }
    return picture;
}

void Skin_Config::RefreshCurMonthSkinRewardList() {
    // Built afresh from the whole catalogue, so skins taken out earlier return unless they are
    // owned by now.
    MonthRewardSkinDicList = AllRoleSkins();
    std::erase_if(MonthRewardSkinDicList, [](const RoleSkinInfo* skin) {
        // A super skin never has a tile, so one handed out could never be worn.
        return skin->m_kSkinBuyType != SkinBuyType::GoldBuy || skin->m_SalePrice < 1 ||
               skin->rarity == SkinRarity::Super || IsOwned(*skin);
    });
}

std::string Skin_Config::GetOneSkinRewadKey() const {
    // Drawing leaves the skin in the pool, so the same key can come up again until
    // `RemoveOneSkinRewardInfo` takes it out.
    const RoleSkinInfo* skin = Common_Expand::randGet(MonthRewardSkinDicList);
    return skin ? OwnedKey(skin) : std::string();
}

Picture Skin_Config::RemoveOneSkinRewardInfo(std::string_view ownedKey) {
    const auto found = std::ranges::find(MonthRewardSkinDicList, ownedKey, OwnedKey);
    if (found == MonthRewardSkinDicList.end()) return {};
    // Copied first because erasing invalidates `found`. Only the pool's pointer goes; the skin
    // stays in the catalogue.
    const Picture picture = (*found)->m_NormalImg;
    MonthRewardSkinDicList.erase(found);
    return picture;
}

// `m_RoleType` is not bound, as `InitForFirst` copies it from the enclosing entry. A skin that
// skipped that step would keep `Null` and match no role.
void RoleSkinInfo::Bind(Binder& bind) {
    bind.Field("m_SkinName", m_SkinName);
    bind.Field("rarity", rarity);
    bind.Field("m_kSkinBuyType", m_kSkinBuyType);
    bind.Field("m_IPAProductID", m_IPAProductID);
    bind.Field("m_SalePrice", m_SalePrice);
    bind.Field("m_NormalImg", m_NormalImg);
}

void RoleSkins::Bind(Binder& bind) {
    bind.Field("m_RoleType", m_RoleType);
    bind.Field("m_RoleOpenLevel", m_RoleOpenLevel);
    bind.Field("skins", skins);
}

void MapSkinInfo::Bind(Binder& bind) {
    bind.Field("m_SkinType", m_SkinType);
    bind.Field("m_SalePrice", m_SalePrice);
    bind.Field("m_NormalImg", m_NormalImg);
    bind.Field("m_GreylImg", m_GreylImg);
    bind.Field("m_LockImg", m_LockImg);
    bind.Field("m_MapSkinSprites", m_MapSkinSprites);
}

void MapSkins::Bind(Binder& bind) {
    bind.Field("m_MapType", m_MapType);
    bind.Field("m_MapSkinInfoList", m_MapSkinInfoList);
}

// The reward pool is left out because it depends on what the player owns and is computed at run
// time.
void Skin_Config::Bind(Binder& bind) {
    bind.Field("m_RoleSkinsGroup", m_RoleSkinsGroup);
    bind.Field("m_MapSkinsGroup", m_MapSkinsGroup);
}

}  // namespace quintaro
