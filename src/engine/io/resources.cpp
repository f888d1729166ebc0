#include "engine/io/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/base/per_run.h"
#include "engine/io/descriptor.h"
#include "engine/io/folder_walk.h"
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
        // Where the folder could not be made, that is why it cannot be opened.
        const int unmade = make && mkdirat(folder.get(), part.c_str(), kFolderMode) != 0 && errno != EEXIST ? errno : 0;
        const int next = openat(folder.get(), part.c_str(), kOpenFolder);
        const int problem = next < 0 && errno == ENOENT && unmade != 0 ? unmade : errno;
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

/// Deletes what it walks, and a folder once it is empty: a link is deleted itself, never what it leads to.
class Removal : public FolderWalk {
public:
    Removal() : FolderWalk(false) {}

private:
    bool Visit(int folder, const std::string& name, const struct stat&) override {
        return unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
    }
    bool Leave(int parent, const std::string& name, const struct stat&) override {
        return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
    }
};

/// Adds up what the files and folders that it walks take.
class Measure : public FolderWalk {
public:
    Measure() : FolderWalk(true) {}

    std::int64_t bytes = 0;

private:
    bool Visit(int, const std::string&, const struct stat& found) override {
        if (S_ISREG(found.st_mode)) bytes += found.st_size;
        return true;
    }
    bool Leave(int, const std::string&, const struct stat& found) override {
        bytes += found.st_size;
        return true;
    }
};

/// The name under which a file is written before it takes its own: as long as a name may be, and ending so that the
/// game keeps no file of such a name.
std::string DraftOf(const std::string& name) {
    return name.substr(0, std::min(name.size(), NAME_MAX - kDraftEnding.size())) + std::string(kDraftEnding);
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

std::optional<std::int64_t> FolderBytes(const fs::path& folder) {
    const fs::path path = folder.lexically_normal();
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const Descriptor above(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above) return errno == ENOENT ? std::optional<std::int64_t>(0) : std::nullopt;
    Measure measure;
    if (!measure.Walk(above.get(), path.filename())) return std::nullopt;
    return measure.bytes;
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
    const std::string draft = DraftOf(name);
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
    if (!IsOneName(relative.filename())) {
        errno = EINVAL;
        return false;
    }
    return Removal().Walk(folder.get(), relative.filename());
}

std::optional<std::vector<std::string>> FoldersBelow(const fs::path& root, const fs::path& relative) {
    const Descriptor folder = OpenBelow(root, relative, false);
    if (!folder) return std::nullopt;
    std::optional<std::vector<std::string>> names = NamesIn(folder.get());
    if (!names) return std::nullopt;
    std::erase_if(*names, [&](const std::string& name) {
        struct stat found {};
        return fstatat(folder.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(found.st_mode);
    });
    return names;
}

}  // namespace quintaro
