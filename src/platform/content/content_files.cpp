/*
 * Ties the content's paths and cipher to the version and file key in `HUpdateSetting`. Both are
 * looked up at each call, so a changed setting takes effect at the next one, and files stored
 * under the old version are no longer found.
 */
#include "platform/content/content_files.h"

#include "engine/io/resources.h"
#include "engine/scene/app.h"
#include "platform/codecs/cipher.h"
#include "platform/content/file_list.h"
#include "platform/settings.h"

namespace quintaro::InfoFileUtil {

std::filesystem::path VersionFolder() {
    return App::DataFolder() / LOCAL_DIRECTORY / HUpdateSetting::instance().version;
}

std::filesystem::path ContentPath(std::string_view name) {
    // `name` must have passed `IsSafeName` or be a constant: `/` drops everything before an
    // absolute right-hand side.
    return std::filesystem::path(LOCAL_DIRECTORY) / HUpdateSetting::instance().version / name;
}

bool HasSafeVersion() {
    return IsSafeVersion(HUpdateSetting::instance().version);
}

std::filesystem::path GetPersistentDataPath(std::string_view name) {
    return App::DataFolder() / ContentPath(name);
}

bool WriteContentFile(std::string_view name, std::string_view bytes) {
    return WriteFileBelow(App::DataFolder(), ContentPath(name), bytes);
}

std::optional<std::string> DownloadedList() {
    // Without this check a version such as ".." would lead out of the content folder. The caller
    // sees the same answer as for a list that was never stored.
    if (!HasSafeVersion()) return std::nullopt;
    return ReadFile(GetPersistentDataPath(INFO_FILE));
}

std::optional<std::string> BuiltInList() {
    return Resources::TryRead(std::string(LOCAL_DIRECTORY) + '/' + INFO_FILE);
}

std::string Encrypt(std::string_view bytes) {
    return SecurityUtil::EncryptBytes(bytes, HUpdateSetting::instance().fileKey);
}

std::string Decrypt(std::string_view bytes) {
    return SecurityUtil::DecryptBytes(bytes, HUpdateSetting::instance().fileKey);
}

}  // namespace quintaro::InfoFileUtil
