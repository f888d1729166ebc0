#include "engine/io/resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/base/per_run.h"
#include "engine/io/json_text.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, under "share" when installed.
std::vector<fs::path> BuiltInFolders() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path home = fs::exists(beside / "baked") ? beside : beside.parent_path() / "share" / "quintaro";
    return {home / "assets", home / "baked"};
}

struct Library {
    std::vector<fs::path> folders = BuiltInFolders();
    std::unordered_map<std::string, Json> parsed;
};

/// Fails where anything, a link included, has the name already.
bool WriteNewFile(const fs::path& file, std::string_view bytes) {
    constexpr mode_t kReadAndWrite = 0644;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kReadAndWrite);
    if (descriptor < 0) return false;
    bool written = true;
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
        written = wrote > 0 || (wrote < 0 && errno == EINTR);
        if (wrote > 0) done += wrote;
    }
    return close(descriptor) == 0 && written;
}

}  // namespace

void Resources::PreferFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) Fail("the assets folder {} does not exist", folder.string());
    auto& folders = PerRun<Library>().folders;
    folders.insert(folders.begin(), folder);
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    std::error_code error;
    for (const fs::path& folder : PerRun<Library>().folders) {
        if (fs::path file = folder / path; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return Locate(path).has_value();
}

std::optional<std::string> Resources::TryRead(std::string_view path) {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::string Resources::Read(std::string_view path) {
    auto bytes = TryRead(path);
    if (!bytes) Fail("the asset {} is missing", path);
    return std::move(*bytes);
}

const Json& Resources::ReadJson(std::string_view path) {
    auto& parsed = PerRun<Library>().parsed;
    const std::string key(path);
    if (const auto found = parsed.find(key); found != parsed.end()) return found->second;
    try {
        return parsed.emplace(key, ParseJson(Read(path))).first->second;
    } catch (const Json::exception& error) {
        Fail("{}: {}", path, error.what());
    }
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix, Depth depth) {
    std::set<std::string> paths;
    std::error_code error;
    for (const fs::path& root : PerRun<Library>().folders) {
        for (fs::recursive_directory_iterator entry(root / folder, error), end; entry != end; entry.increment(error)) {
            if (depth == Depth::FolderOnly) entry.disable_recursion_pending();
            if (entry->path().native().ends_with(suffix)) paths.insert(entry->path().lexically_relative(root));
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::int64_t FolderBytes(const fs::path& folder) {
    std::error_code error;
    std::int64_t bytes = 0;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) bytes += static_cast<std::int64_t>(entry->file_size(error));
    }
    return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path draft = file.native() + ".part";
    // Made anew, never opened through what lies there already: a link there would send the bytes where it points.
    fs::remove(draft, error);
    const bool written = WriteNewFile(draft, bytes);
    if (written) fs::rename(draft, file, error);
    if (written && !error) return true;
    fs::remove(draft, error);
    return false;
}

}  // namespace quintaro
