#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/island/archive.h"
#include "engine/render/picture.h"

namespace quintaro {

/// The pictures of invited neighbours and friends, kept as PNG files in the data folder so that their characters
/// come back in later runs. A record's names become paths, so every name is checked before it reaches one.
namespace FBFriendHelper {

inline constexpr char _dirPlayerHead[] = "FBPlayerHead";

/// A known look and a plain picture name.
bool IsSafeRecord(const FBPlayerEntity& record);
/// The folder of the pictures, with a trailing separator.
std::string GetPersistentDataPathByRelativePath();
/// The record's picture file; nothing for a picture name that is not plain.
std::optional<std::filesystem::path> PicturePath(const FBPlayerEntity& record);
void CheckPath();
/// "pic" and the neighbour's number, or the friend's id.
std::string PicNameOf(const FBPlayerEntity& record);

/// Names the record and its look, writes its picture and puts its character on the player's island; only then the
/// record joins the archive, which is saved. False, with nothing invited, for a friend id that is not plain or a
/// picture that cannot be read or written.
bool GenInvitePlayer(FBPlayerEntity record, std::string_view pngBytes);
/// The saved picture, or an empty one.
Picture GenInvitePlayerHeadPic(const FBPlayerEntity& record);
/// Removes the invitation and its picture file, and saves.
void DeletePlayer(FBPlayerEntity record);

}  // namespace FBFriendHelper
}  // namespace quintaro
