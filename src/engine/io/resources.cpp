#include "engine/io/resources.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/base/per_run.h"
#include "engine/io/descriptor.h"
#include "engine/io/json_text.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;

/// The folder that the program was started in, by which a program started by a relative name is found.
const fs::path kStartFolder = [] {
    std::error_code error;
    return fs::current_path(error);
}();

/// The program's file, as the system shows it; where it shows nothing, as in a container without /proc, the name
/// that the program was started by.
fs::path ProgramFile() {
    std::error_code error;
    if (fs::path shown = fs::read_symlink("/proc/self/exe", error); !error) return shown;
    const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    if (!started) Fail("the game cannot find its own files: the system does not say where the program is");
    fs::path file = fs::canonical(kStartFolder / started, error);
    if (error) Fail("the game cannot find its own files: {}: {}", started, error.message());
    return file;
}

/// Beside the program in a build folder, under "share" when installed.
std::vector<fs::path> BuiltInFolders() {
    const fs::path beside = ProgramFile().parent_path();
    const fs::path home = fs::exists(beside / "baked") ? beside : beside.parent_path() / "share" / "quintaro";
    return {home / "assets", home / "baked"};
}

struct Library {
    std::vector<fs::path> folders = BuiltInFolders();
    std::unordered_map<std::string, Json> parsed;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

/// A name within one folder: neither the folder itself, nor its parent, nor a path.
bool IsOneName(const fs::path& part) {
    return !part.empty() && part != "." && part != ".." && part.native().find('/') == std::string::npos;
}

/// The folder `relative` below `root`, each of its folders opened within the one before and never through a link.
/// With `make`, folders that are missing are made. Closed where a link or a file stands on the way, or `relative`
/// names anything but a path down from `root`; then `errno` says why.
Descriptor OpenBelow(const fs::path& root, const fs::path& relative, bool make) {
    constexpr mode_t kFolderMode = 0755;
    if (relative.is_absolute()) {
        errno = EINVAL;
        return Descriptor();
    }
    Descriptor folder(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const fs::path& part : relative) {
        if (!folder || part.empty()) continue;
        if (!IsOneName(part)) {
            errno = EINVAL;
            return Descriptor();
        }
        if (make) mkdirat(folder.get(), part.c_str(), kFolderMode);
        const int next = openat(folder.get(), part.c_str(), kFolderFlags);
        const int problem = errno;
        folder = Descriptor(next);
        errno = problem;
    }
    return folder;
}

/// Fails where anything, a link included, has the name already.
bool WriteNewFile(int folder, const char* name, std::string_view bytes) {
    constexpr mode_t kReadAndWrite = 0644;
    const int file = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kReadAndWrite);
    if (file < 0) return false;
    bool written = true;
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t wrote = write(file, bytes.data() + done, bytes.size() - done);
        written = wrote > 0 || (wrote < 0 && errno == EINTR);
        if (wrote > 0) done += wrote;
    }
    const int problem = errno;
    const bool closed = close(file) == 0;
    if (!written) errno = problem;
    return closed && written;
}

/// The names in a folder, but for itself and its parent.
std::vector<std::string> NamesIn(int folder) {
    const int copy = dup(folder);
    DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) close(copy);
        return {};
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        if (IsOneName(entry->d_name)) names.emplace_back(entry->d_name);
    }
    closedir(listing);
    std::ranges::sort(names);
    return names;
}

/// Deletes the file or folder of that name in the folder, with all it holds. A link is deleted itself, never what it
/// leads to.
bool RemoveIn(int folder, const std::string& name) {
    struct stat found {};
    if (fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(found.st_mode)) return unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
    const Descriptor inner(openat(folder, name.c_str(), kFolderFlags));
    if (!inner) return false;
    bool emptied = true;
    for (const std::string& held : NamesIn(inner.get())) emptied = RemoveIn(inner.get(), held) && emptied;
    return emptied && (unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT);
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
    // A name without a folder is the working folder's.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(folder, error);
    return WriteFileBelow(folder, file.filename(), bytes);
}

bool WriteFileBelow(const fs::path& root, const fs::path& relative, std::string_view bytes) {
    const fs::path name = relative.filename();
    const Descriptor folder = OpenBelow(root, relative.parent_path(), true);
    if (!folder || !IsOneName(name)) return false;
    const std::string draft = name.native() + ".part";
    // Made anew, never opened through what lies there already: a link there would send the bytes where it points.
    // The step that puts it in place replaces a link of the file's name, and leaves what the link leads to alone.
    unlinkat(folder.get(), draft.c_str(), 0);
    if (WriteNewFile(folder.get(), draft.c_str(), bytes) &&
        renameat(folder.get(), draft.c_str(), folder.get(), name.c_str()) == 0) {
        return true;
    }
    const int problem = errno;
    unlinkat(folder.get(), draft.c_str(), 0);
    errno = problem;
    return false;
}

bool RemoveBelow(const fs::path& root, const fs::path& relative) {
    const Descriptor folder = OpenBelow(root, relative.parent_path(), false);
    if (!folder) return errno == ENOENT;
    return IsOneName(relative.filename()) && RemoveIn(folder.get(), relative.filename());
}

std::optional<std::vector<std::string>> FoldersBelow(const fs::path& root, const fs::path& relative) {
    const Descriptor folder = OpenBelow(root, relative, false);
    if (!folder) return std::nullopt;
    std::vector<std::string> names = NamesIn(folder.get());
    std::erase_if(names, [&](const std::string& name) {
        struct stat found {};
        return fstatat(folder.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(found.st_mode);
    });
    return names;
}

}  // namespace quintaro
