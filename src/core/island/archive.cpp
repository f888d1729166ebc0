#include "core/island/archive.h"

#include <algorithm>
#include <cctype>

namespace quintaro {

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
    BHArchiveEntity archive;
    Binder binder;
    archive.Bind(binder);
    if (!ReadRecordText(text, binder)) return std::nullopt;
    std::erase_if(archive.fbPlayers.list, [](const FBPlayerEntity& player) { return !player.IsSafe(); });
    return archive;
}

}  // namespace quintaro
