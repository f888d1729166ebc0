#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/descriptor.h"

namespace quintaro {

/// How a folder of the game's own is opened: as a folder, and never through a link.
inline constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

/// The names in an open folder, but for itself and its parent, sorted; none when it cannot be read, and then `errno`
/// says why.
std::optional<std::vector<std::string>> NamesIn(int folder);

/// Goes through a folder and all below it, depth first, with a few descriptors open whatever its depth: it keeps the
/// folder it is in, the names still to visit, and returns to a parent by "..", which must be the folder that it came
/// from. No link is followed. Unless `crossesMounts`, a folder on another file system, or mounted again from the same,
/// is left unvisited and counts as a failure (`EXDEV`).
class FolderWalk {
public:
    explicit FolderWalk(bool crossesMounts) : crossesMounts_(crossesMounts) {}
    virtual ~FolderWalk() = default;

    /// Visits `name` in the open folder `parent`, a folder with all it holds, or anything else alone; nothing when
    /// nothing has the name. True when each step went well; otherwise `errno` is the reason of the first that failed,
    /// and the walk has gone on where it could.
    bool Walk(int parent, const std::string& name);

protected:
    /// Anything but a folder: a file, a link, a pipe. False, with `errno`, when what is done with it failed.
    virtual bool Visit(int folder, const std::string& name, const struct stat& found) = 0;
    /// A folder, once all it holds has been visited.
    virtual bool Leave(int parent, const std::string& name, const struct stat& found) = 0;

private:
    /// A folder entered, and the folders in it that are still to visit.
    struct Level {
        std::string name;
        struct stat found;
        std::vector<std::string> folders;
    };

    /// Opens the folder and visits what it holds but its folders, which are left to visit in the level it adds.
    void Enter(int parent, const std::string& name, dev_t device);
    void Fail(int reason);

    bool crossesMounts_;
    std::vector<Level> levels_;
    /// The folder of the last level.
    Descriptor at_;
    int problem_ = 0;
};

}  // namespace quintaro
