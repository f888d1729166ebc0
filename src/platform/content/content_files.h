#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where downloaded content lies on the device, and the cipher under which its text files are kept.
namespace quintaro::InfoFileUtil {

/// "<data folder>/HUpdate/<content version>".
std::filesystem::path VersionFolder();
/// Whether the content version names a folder of its own there; nothing is read, written or deleted otherwise.
bool HasSafeVersion();
std::filesystem::path GetPersistentDataPath(std::string_view name);
/// The same below the data folder: "HUpdate/<content version>/<name>".
std::filesystem::path ContentPath(std::string_view name);
/// Writes a file of the content as received, making the folders on the way, and never through a link below the data
/// folder. On failure `errno` says why.
[[nodiscard]] bool WriteContentFile(std::string_view name, std::string_view bytes);

/// The list file that the last update stored, and the one that is shipped with the game.
std::optional<std::string> DownloadedList();
std::optional<std::string> BuiltInList();

/// Both throw `CodecError` when the file key is unusable, and `Decrypt` also on a damaged file.
std::string Encrypt(std::string_view bytes);
std::string Decrypt(std::string_view bytes);

}  // namespace quintaro::InfoFileUtil
