#include "engine/io/folder_walk.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quintaro {
namespace {

/// Where another file system, or the same one again, is mounted. A mount of the same file system keeps its device,
/// so only the system can tell.
bool IsMountRoot(int folder) {
    struct statx found {};
    return statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, 0, &found) == 0 &&
           (found.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
           (found.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

}  // namespace

std::optional<std::vector<std::string>> NamesIn(int folder) {
    // A listing of its own: a copy of the descriptor would share its place in the folder.
    const int own = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = own >= 0 ? fdopendir(own) : nullptr;
    if (!listing) {
        const int problem = errno;
        if (own >= 0) close(own);
        errno = problem;
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(listing);
        if (!entry) break;
        if (const std::string_view name = entry->d_name; name != "." && name != "..") names.emplace_back(name);
    }
    const int problem = errno;
    closedir(listing);
    if (problem != 0) {
        errno = problem;
        return std::nullopt;
    }
    std::ranges::sort(names);
    return names;
}

void FolderWalk::Fail(int reason) {
    if (problem_ == 0) problem_ = reason;
}

void FolderWalk::Enter(int parent, const std::string& name, dev_t device) {
    Descriptor folder(openat(parent, name.c_str(), kOpenFolder));
    struct stat found {};
    if (!folder || fstat(folder.get(), &found) != 0) return Fail(errno);
    if (!crossesMounts_ && (found.st_dev != device || IsMountRoot(folder.get()))) return Fail(EXDEV);
    const auto names = NamesIn(folder.get());
    if (!names) return Fail(errno);
    Level level{name, found, {}};
    for (const std::string& held : *names) {
        struct stat entry {};
        if (fstatat(folder.get(), held.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) Fail(errno);
        } else if (S_ISDIR(entry.st_mode)) {
            level.folders.push_back(held);
        } else if (!Visit(folder.get(), held, entry)) {
            Fail(errno);
        }
    }
    // Visited from the end, so in order.
    std::ranges::reverse(level.folders);
    levels_.push_back(std::move(level));
    at_ = std::move(folder);
}

bool FolderWalk::Walk(int parent, const std::string& name) {
    levels_.clear();
    problem_ = 0;
    struct stat top {};
    struct stat above {};
    if (fstatat(parent, name.c_str(), &top, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) Fail(errno);
    } else if (!S_ISDIR(top.st_mode)) {
        if (!Visit(parent, name, top)) Fail(errno);
    } else if (fstat(parent, &above) != 0) {
        Fail(errno);
    } else {
        Enter(parent, name, above.st_dev);
    }
    while (!levels_.empty()) {
        if (Level& level = levels_.back(); !level.folders.empty()) {
            const std::string next = std::move(level.folders.back());
            level.folders.pop_back();
            Enter(at_.get(), next, level.found.st_dev);
            continue;
        }
        // All below has been visited: back to the folder this one is in, which must be the one it was entered from.
        Descriptor up;
        if (levels_.size() > 1) {
            up = Descriptor(openat(at_.get(), "..", kOpenFolder));
            struct stat found {};
            const struct stat& expected = levels_[levels_.size() - 2].found;
            int problem = 0;
            if (!up || fstat(up.get(), &found) != 0) {
                problem = errno;
            } else if (found.st_dev != expected.st_dev || found.st_ino != expected.st_ino) {
                // Moved while it was walked: where the walk is now is not known.
                problem = ESTALE;
            }
            if (problem != 0) {
                Fail(problem);
                break;
            }
        }
        at_ = Descriptor();
        if (!Leave(up ? up.get() : parent, levels_.back().name, levels_.back().found)) Fail(errno);
        levels_.pop_back();
        at_ = std::move(up);
    }
    at_ = Descriptor();
    levels_.clear();
    errno = problem_;
    return problem_ == 0;
}

}  // namespace quintaro
