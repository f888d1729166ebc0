/*
 * Turns an invitation into a picture file, a character on the island and an archive record, and
 * takes the file and the record away again. File names come from the record's picture name through
 * PictureFile, which gives nothing for a name that is not plain. Inviting goes in the order file,
 * character, record, so a step that fails leaves the archive as it was.
 */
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
    // Joining an empty name is what adds the trailing separator.
    return (Folder() / "").string();
}

/// Below the data folder.
std::optional<std::filesystem::path> PictureFile(const FBPlayerEntity& record) {
    if (!IsPlainName(record.mPicName)) return std::nullopt;
    return std::filesystem::path(_dirPlayerHead) / (record.mPicName + ".png");
}

std::optional<std::filesystem::path> PicturePath(const FBPlayerEntity& record) {
    const std::optional<std::filesystem::path> file = PictureFile(record);
    return file ? std::make_optional(App::DataFolder() / *file) : std::nullopt;
}

void CheckPath() {
    std::error_code error;
    // With an error code the call does not throw over a file system failure, and a folder that
    // already exists is no error.
    std::filesystem::create_directories(Folder(), error);
}

std::string PicNameOf(const FBPlayerEntity& record) {
    // A number other than 0 marks a neighbour: number 2 gives "pic2", while number 0 with the id
    // "77" gives "pic77".
    return "pic" + (record.mNPCIndex != 0 ? std::to_string(record.mNPCIndex) : record.mFBID);
}

bool GenInvitePlayer(FBPlayerEntity record, std::string_view pngBytes) {
    // A neighbour's picture is named by its number, so only a friend's id has to be checked.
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
    // Decoded before anything is written, so that unreadable bytes leave no file; the file later
    // gets the bytes as they came.
    const Picture picture = Picture::FromImageBytes(pngBytes);
    const std::optional<std::filesystem::path> file = PictureFile(record);
    if (!picture || !file) {
        Log::Warning("图片保存遇到问题: the picture cannot be read");
        return false;
    }
    record.mPicWidth = static_cast<int>(picture.size().x);
    record.mPicHeight = static_cast<int>(picture.size().y);
    CheckPath();
    if (!WriteFileBelow(App::DataFolder(), *file, pngBytes)) {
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
    // The path is dereferenced unchecked, which relies on IsSafe accepting plain picture names
    // only.
    const std::optional<std::string> bytes = ReadFile(*PicturePath(record));
    return bytes ? Picture::FromImageBytes(*bytes) : Picture();
}

// Takes the record by value, so that a caller may pass an element of the very list it is erased
// from.
void DeletePlayer(FBPlayerEntity record) {
    const std::optional<std::filesystem::path> file = PictureFile(record);
    std::erase(VIdideData::Data().fbPlayers.list, record);
    VIdideDao::MarkChanged();
    // A picture is a file: a folder of its name is none that the game made.
    std::error_code error;
    // The status is that of a link itself, not of its target, so a link to a folder still counts
    // as a file.
    const auto found = file ? std::filesystem::symlink_status(App::DataFolder() / *file, error).type()
                            : std::filesystem::file_type::not_found;
    const bool picture =
        found != std::filesystem::file_type::not_found && found != std::filesystem::file_type::directory;
    if (!picture || !RemoveBelow(App::DataFolder(), *file)) Log::Info("头像文件不存在");
}

}  // namespace quintaro::FBFriendHelper
