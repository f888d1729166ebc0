#include "island/characters/friend_pictures.h"

#include <algorithm>
#include <array>

#include "core/island/island_store.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/resources.h"
#include "engine/scene/app.h"
#include "island/characters/roles_manager.h"

namespace quintaro::FBFriendHelper {
namespace {

std::filesystem::path Folder() {
    return App::DataFolder() / _dirPlayerHead;
}

}  // namespace

bool IsSafeRecord(const FBPlayerEntity& record) {
    return record.IsSafe();
}

std::string GetPersistentDataPathByRelativePath() {
    return (Folder() / "").string();
}

std::optional<std::filesystem::path> PicturePath(const FBPlayerEntity& record) {
    if (!IsPlainName(record.mPicName)) return std::nullopt;
    return Folder() / (record.mPicName + ".png");
}

void CheckPath() {
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
}

std::string PicNameOf(const FBPlayerEntity& record) {
    return "pic" + (record.mNPCIndex != 0 ? std::to_string(record.mNPCIndex) : record.mFBID);
}

bool GenInvitePlayer(FBPlayerEntity record, std::string_view pngBytes) {
    if (record.mNPCIndex == 0 && !IsPlainName(record.mFBID)) {
        Log::Warning("A friend id that cannot name a file is not invited");
        return false;
    }
    record.mPicName = PicNameOf(record);
    if (record.mNPCIndex != 0) {
        record.mResname = record.mNPCIndex == 3 ? "FBPlayer3" : record.mNPCIndex == 2 ? "FBPlayer2" : "FBPlayer1";
    } else {
        record.mResname = std::string(kFriendLooks[Random::Looks().Range(0, static_cast<int>(kFriendLooks.size()))]);
    }
    const Picture picture = Picture::FromImageBytes(pngBytes);
    const std::optional<std::filesystem::path> file = PicturePath(record);
    if (!picture || !file) {
        Log::Warning("图片保存遇到问题: the picture cannot be read");
        return false;
    }
    record.mPicWidth = static_cast<int>(picture.size().x);
    record.mPicHeight = static_cast<int>(picture.size().y);
    CheckPath();
    if (!WriteFile(*file, pngBytes)) {
        Log::Warning("图片保存遇到问题: {} cannot be written", file->filename().string());
        return false;
    }
    if (!MapRolesManager::instance()->AddFbPlayers(record)) return false;
    VIdideData::Data().fbPlayers.list.push_back(record);
    VIdideDao::MarkChanged();
    return true;
}

Picture GenInvitePlayerHeadPic(const FBPlayerEntity& record) {
    if (!IsSafeRecord(record)) return {};
    CheckPath();
    const std::optional<std::string> bytes = ReadFile(*PicturePath(record));
    return bytes ? Picture::FromImageBytes(*bytes) : Picture();
}

void DeletePlayer(FBPlayerEntity record) {
    const std::optional<std::filesystem::path> file = PicturePath(record);
    std::erase(VIdideData::Data().fbPlayers.list, record);
    VIdideDao::MarkChanged();
    std::error_code error;
    if (!file || !std::filesystem::remove(*file, error)) Log::Info("头像文件不存在");
}

}  // namespace quintaro::FBFriendHelper
