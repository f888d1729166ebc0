#include "core/island/archive.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "core/island/map_config.h"

namespace quintaro {
namespace {

/// A map under ground and items on every cell writes some 650 KB: a longer text is no island that the game wrote, and
/// reading it would cost more than the largest one that it does.
constexpr std::size_t kMostArchiveBytes = 1 << 20;

/// The most of one item that play can give: ten times every level of the game at the largest reward of an egg.
constexpr int kMostOwned = 100'000;

/// Keeps the bags to what the game itself can have written: each item once, with a count that is neither negative
/// nor beyond play, and the characters that the configuration knows, each once. An archive from a friend or from the
/// cloud may hold anything, and the roles manager puts one character on the island for each entry of the role bag.
/// An item that the configuration does not know stays, as a reward of such a name is kept.
void KeepToWhatPlayMakes(BHArchiveEntity& archive) {
    const MapConfig& config = MapConfig::instance();
    std::set<std::pair<std::string, MapTileType>> items;
    std::erase_if(archive.tileBag.list,
                  [&](const TileEntity& tile) { return !items.emplace(tile.name, tile.type).second; });
    for (TileEntity& tile : archive.tileBag.list) tile.count = std::clamp(tile.count, 0, kMostOwned);
    std::set<std::string> roles;
    std::erase_if(archive.roleBag.list, [&](const RoleEntity& role) {
        return !config.GetRoleByName(role.name) || !roles.insert(role.name).second;
    });
    std::erase_if(archive.fbPlayers.list, [](const FBPlayerEntity& player) { return !player.IsSafe(); });
}

}  // namespace

void BHMapEntity::Bind(Binder& bind) {
    bind.Field("ground", ground);
    bind.Field("road", road);
    bind.Field("grass", grass);
    bind.Field("building", building);
}

void WishListItemEntity::Bind(Binder& bind) {
    bind.Field("mID", mID);
    bind.Field("mProcess", mProcess);
    bind.Field("mShowHead", mShowHead);
}

void WishListEntity::Bind(Binder& bind) {
    bind.Field("mNewestID", mNewestID);
    bind.Field("mItem1", mItem1);
    bind.Field("mItem2", mItem2);
    bind.Field("mItem3", mItem3);
}

void FBPlayerEntity::Bind(Binder& bind) {
    bind.Field("mNPCIndex", mNPCIndex);
    bind.Field("mResname", mResname);
    bind.Field("mFBID", mFBID);
    bind.Field("mPicName", mPicName);
    bind.Field("mPicWidth", mPicWidth);
    bind.Field("mPicHeight", mPicHeight);
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool FBPlayerEntity::IsSafe() const {
    return std::ranges::find(kFriendLooks, mResname) != kFriendLooks.end() && IsPlainName(mPicName);
}

void FBPlayerBagEntity::Bind(Binder& bind) {
    bind.Field("list", list);
}

void BHArchiveEntity::Bind(Binder& bind) {
    bind.Field("saveTime", saveTime);
    bind.Field("money", money);
    bind.Field("lv", lv);
    bind.Field("themeFlagCheckLv", themeFlagCheckLv);
    bind.Field("NewGetName", NewGetName);
    bind.Field("map", map);
    bind.Field("tileBag", tileBag);
    bind.Field("roleBag", roleBag);
    bind.Field("wishList", wishList);
    bind.Field("fbPlayers", fbPlayers);
}

BHArchiveEntity BHArchiveEntity::Copy() const {
    BHArchiveEntity copy;
    CopyFields(copy, *this);
    copy.NewGetName = {};
    return copy;
}

std::string BHArchiveEntity::ToJson() const {
    return ToJsonText(*this);
}

std::optional<BHArchiveEntity> BHArchiveEntity::FromJson(std::string_view text) {
    if (text.size() > kMostArchiveBytes) return std::nullopt;
    BHArchiveEntity archive;
    Binder binder;
    archive.Bind(binder);
    if (!ReadRecordText(text, binder)) return std::nullopt;
    KeepToWhatPlayMakes(archive);
    return archive;
}

}  // namespace quintaro
